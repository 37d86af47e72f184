// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/units.h"


namespace dialogs {

QColor bgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace dialogs
