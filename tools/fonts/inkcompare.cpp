// SPDX-License-Identifier: GPL-3.0-or-later
#include "inkcompare.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace nivra::ink {
namespace {

constexpr int kInkThreshold = 128;   // grey levels darker than this are ink

bool isInk(const QImage &img, int x, int y)
{
    return img.constScanLine(y)[x] < kInkThreshold;
}

QRect inkBounds(const QImage &img)
{
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (isInk(img, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QImage draw(const QString &text, const QFont &font)
{
    const QFontMetrics fm(font);
    // Signs reach beyond the advance on both sides; leave room for them.
    const int pad = fm.height();
    QImage img(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(pad, pad + fm.ascent()), text);
    }
    const QRect ink = inkBounds(img);
    return ink.isNull() ? QImage() : img.copy(ink);
}

double overlap(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull())
        return 0.0;
    const int w = std::max(a.width(), b.width());
    const int h = std::max(a.height(), b.height());
    const QImage sa = a.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sb = b.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long both = 0, either = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool ia = isInk(sa, x, y), ib = isInk(sb, x, y);
            both += ia && ib;
            either += ia || ib;
        }
    }
    return either ? double(both) / double(either) : 0.0;
}

}  // namespace nivra::ink
