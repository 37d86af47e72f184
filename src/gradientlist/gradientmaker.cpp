// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/gradientmaker.h"

#include "gradientlist/listtypes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivra {

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr QRgb Opaque = 0xFF000000u;

double Radians(double degrees)
{
    return degrees * Pi / 180.0;
}
} // namespace

std::vector<QRgb> GradientMaker::Ramp(QRgb colour1, QRgb colour2, int n)
{
    std::vector<QRgb> ramp;
    if (n < 1)
        return ramp;
    const int r1 = qRed(colour1), g1 = qGreen(colour1), b1 = qBlue(colour1);
    const int r2 = qRed(colour2), g2 = qGreen(colour2), b2 = qBlue(colour2);
    ramp.reserve(static_cast<size_t>(n));
    if (n == 1) {
        ramp.push_back(Opaque | qRgb(r1 / 2 + r2 / 2, g1 / 2 + g2 / 2, b1 / 2 + b2 / 2));
        return ramp;
    }
    for (int k = 0; k < n; ++k) {
        const int r = r1 + (r2 - r1) * k / (n - 1);
        const int g = g1 + (g2 - g1) * k / (n - 1);
        const int b = b1 + (b2 - b1) * k / (n - 1);
        ramp.push_back(Opaque | qRgb(r, g, b));
    }
    return ramp;
}

std::vector<QRgb> GradientMaker::MiddleOut(const std::vector<QRgb>& ramp)
{
    const int n = static_cast<int>(ramp.size());
    std::vector<QRgb> table;
    table.reserve(ramp.size());
    for (int k = 0; k < n; k += 2)
        table.push_back(ramp[static_cast<size_t>(k)]);
    for (int k = n % 2 == 0 ? n - 1 : n - 2; k >= 1; k -= 2)
        table.push_back(ramp[static_cast<size_t>(k)]);
    return table;
}

QImage GradientMaker::Make(const GradientSpec& request)
{
    if (request.width < 1 || request.height < 1)
        return QImage();
    return request.circular ? Circular(request) : Linear(request);
}

QImage GradientMaker::Circular(const GradientSpec& request)
{
    const int w = request.width;
    const int h = request.height;
    const int radius = RoundHalfEven(std::sqrt(double(w) * w + double(h) * h));
    const int half = radius / 2;
    const std::vector<QRgb> ramp = Ramp(request.colour1, request.colour2, half + 1);

    QImage image(w, h, QImage::Format_RGB32);
    // One quarter is computed and mirrored; an odd size shares its centre
    // column or row between the halves.
    const int cx = w / 2;
    const int cy = h / 2;
    const int qw = (w + 1) / 2;
    const int qh = (h + 1) / 2;
    for (int y = 0; y < qh; ++y) {
        const int dy = cy - y;
        auto* top = reinterpret_cast<QRgb*>(image.scanLine(y));
        auto* bottom = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - y));
        // Walk d^2 up by odd steps so k follows floor(d) without a root.
        int k = 0;
        int nextSquare = 1;
        for (int x = qw - 1; x >= 0; --x) {
            const int dx = cx - x;
            const int d2 = dx * dx + dy * dy;
            while (d2 >= nextSquare && k < half) {
                ++k;
                nextSquare += 2 * k + 1;
            }
            const QRgb colour = ramp[static_cast<size_t>(std::min(k, half))];
            top[x] = colour;
            top[w - 1 - x] = colour;
            bottom[x] = colour;
            bottom[w - 1 - x] = colour;
        }
    }
    return image;
}

QImage GradientMaker::Linear(const GradientSpec& request)
{
    const int w = request.width;
    const int h = request.height;
    QRgb c1 = request.colour1;
    QRgb c2 = request.colour2;
    if (request.angle >= 91 && request.angle <= 270 && request.middleOut)
        std::swap(c1, c2);

    int a = RoundHalfEven(90.0 - request.angle) % 360;
    if (a < 0)
        a += 360;
    const int q = a / 90;
    const int r = a % 90;
    const bool oddQuadrant = q % 2 == 1;
    const double ratio = oddQuadrant ? double(h) / w : double(w) / h;
    const double phi = std::atan(ratio) * 180.0 / Pi;
    const double t = Radians(90.0 - std::fabs(r - phi));
    int length = RoundHalfEven(std::sqrt(double(w) * w + double(h) * h) * std::sin(t));
    length = std::max(length, 1);
    if (q > 1)
        std::swap(c1, c2);

    std::vector<QRgb> table = Ramp(c1, c2, length);
    if (request.middleOut)
        table = MiddleOut(table);

    int s;
    int c;
    if (oddQuadrant) {
        s = RoundHalfEven(1000.0 * std::cos(Radians(r)));
        c = RoundHalfEven(1000.0 * std::sin(Radians(r)));
    } else {
        s = RoundHalfEven(1000.0 * std::sin(Radians(r)));
        c = RoundHalfEven(1000.0 * std::cos(Radians(r)));
    }

    // The walk counts y from the bottom line in even quadrants and from the
    // top line in odd ones.
    QImage image(w, h, QImage::Format_RGB32);
    const int last = length - 1;
    for (int line = 0; line < h; ++line) {
        const int y = oddQuadrant ? line : h - 1 - line;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(line));
        const int base = c * y;
        for (int x = 0; x < w; ++x) {
            const int k = std::clamp((s * x + base) / 1000, 0, last);
            out[x] = table[static_cast<size_t>(k)];
        }
    }
    return image;
}

} // namespace nivra
