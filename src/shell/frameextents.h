// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWindow;

namespace nivra {

// The frame the window manager will put around `window`, asked of it before
// the window is shown, so that the window can be given its final size at
// once instead of being resized (and painted again) when the frame comes.
// Empty where the window system or the window manager cannot tell within a
// moment (then the size is fitted once the frame is there, as before).
QMargins predictedFrameMargins(QWindow *window);

} // namespace nivra
