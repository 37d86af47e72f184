// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <functional>

namespace nivra {

// An icon that is made only when it is first drawn or asked about. A widget
// that is given an icon it may never show (a menu bar's overflow button, for
// one) then costs nothing for it; the style's own icons are read from image
// files, and the first image read loads every image format the machine has.
QIcon lazyIcon(std::function<QIcon()> make);

} // namespace nivra
