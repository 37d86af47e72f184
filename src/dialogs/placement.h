// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace dialogs {

// Centres `window` on `owner` (when it is visible) or else on the screen of
// the owner, the active window or the primary screen, in that order. The
// centring happens as the window is shown: only then are its title bar and
// borders known, and a window without them would sit off centre.
void centreWhenShown(QWidget *window, const QWidget *owner = nullptr);

} // namespace dialogs
