// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace nivra {

// Everything a gradient image depends on; equal specs give equal images,
// which lets the widget rebuild an image only when its inputs change.
struct GradientSpec {
    int width = 0;
    int height = 0;
    QRgb colour1 = 0;
    QRgb colour2 = 0;
    double angle = 0.0; // degrees; 0 runs left to right, 90 bottom to top
    bool middleOut = false;
    bool circular = false;

    bool operator==(const GradientSpec& o) const
    {
        return width == o.width && height == o.height && colour1 == o.colour1
            && colour2 == o.colour2 && angle == o.angle && middleOut == o.middleOut
            && circular == o.circular;
    }
    bool operator!=(const GradientSpec& o) const { return !(*this == o); }
};

// Linear, middle-out and circular gradients in integer arithmetic: a ramp
// table per channel, then a fixed-point walk (steps scaled by 1000) that
// picks a table entry per pixel. Painting never recomputes one.
class GradientMaker {
public:
    // A 32-bit image, top line first; a null image when width or height
    // is below 1.
    static QImage Make(const GradientSpec& request);

    // n entries from colour1 to colour2, each channel c1 + (c2 - c1) * k / (n - 1)
    // truncated; a one-entry ramp holds the halves of both colours added.
    static std::vector<QRgb> Ramp(QRgb colour1, QRgb colour2, int n);
    // Even entries ascending, then odd entries descending: colour 1, 2, 1.
    static std::vector<QRgb> MiddleOut(const std::vector<QRgb>& ramp);

private:
    static QImage Circular(const GradientSpec& request);
    static QImage Linear(const GradientSpec& request);
};

} // namespace nivra
