// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace nivra {

// Positions and sizes are kept in twips (1/1440 inch), converted to pixels
// with the logical DPI of the primary screen: 15 twips a pixel at 96 DPI.
double twipsPerPixelX();
double twipsPerPixelY();

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

QSize twipsToPixels(double widthTwips, double heightTwips);
QRect twipsRect(double left, double top, double width, double height);

} // namespace nivra
