// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace nivra {

// The entry boxes of the add and edit panels are line edits or multi-line
// plain text edits, as each window lays them out; these read and change
// either kind alike.
QString entryText(const QWidget *box);
// Replaces the whole text, with the caret at its end.
void setEntryText(QWidget *box, const QString &text);
// Puts the caret after the last character, selecting nothing.
void caretToEnd(QWidget *box);

} // namespace nivra
