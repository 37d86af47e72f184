// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QPainter;
class QRectF;

namespace nivra {

// Copies premultiplied pictures straight into the pixels a raster painter
// paints, blended as QPainter::drawImage blends an untransformed picture
// with source-over. A list row copies a dozen small glyph pictures; going
// through the painter for each costs more than the copy itself.
class StampTarget {
public:
    // Whether `painter` paints straight into a 32-bit image with no clip but
    // its device's (one rectangle at most) and `clip` (logical, optional),
    // at a whole pixel ratio through a translation at most. Only then may
    // Blend be used, while the painter stays as it is.
    bool Open(QPainter& painter, const QRectF* clip);
    // From logical to device pixels.
    const QTransform& DeviceTransform() const { return device_; }
    // Blends `stamp` (premultiplied ARGB) with its top-left at device pixel
    // `at`, clipped.
    void Blend(const QImage& stamp, QPoint at) const;

private:
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    QRect bounds_;
    QTransform device_;
};

} // namespace nivra
