// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace dialogs {

// Geometry is laid out in twips: see shell/twips.h.

// Colours are given as &HBBGGRR values: blue in the high byte, red in the low.
QColor bgrColour(quint32 bgr);

} // namespace dialogs
