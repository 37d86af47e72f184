// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace nivra {

namespace {
double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double twipsPerPixelX() { return 1440.0 / logicalDpi(true); }
double twipsPerPixelY() { return 1440.0 / logicalDpi(false); }

namespace {
// Pixels as an int, whatever the twips: no screen is wider than this.
int wholePixels(double pixels)
{
    constexpr double kLimit = 1 << 24;
    return std::isfinite(pixels) ? int(std::lround(std::clamp(pixels, -kLimit, kLimit))) : 0;
}
} // namespace

int twipsToPixelsX(double twips) { return wholePixels(twips / twipsPerPixelX()); }
int twipsToPixelsY(double twips) { return wholePixels(twips / twipsPerPixelY()); }
double pixelsToTwipsX(int pixels) { return pixels * twipsPerPixelX(); }
double pixelsToTwipsY(int pixels) { return pixels * twipsPerPixelY(); }

QSize twipsToPixels(double widthTwips, double heightTwips)
{
    return QSize(twipsToPixelsX(widthTwips), twipsToPixelsY(heightTwips));
}

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

} // namespace nivra
