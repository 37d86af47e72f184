// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMainWindow;

namespace nivra {

struct DictProfile;

// Builds a dictionary window's menu bar. Every menu and item carries its
// name as object name; the result finds each item by that name.
QHash<QString, QAction *> buildDictMenus(QMainWindow &window, const DictProfile &profile);

} // namespace nivra
