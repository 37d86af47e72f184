// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/glyphstamps.h"

#include "gradientlist/stampblend.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nivra {

namespace {

constexpr int Steps = 4; // sub-pixel steps per device pixel, across

// Where Qt's raster engine puts a glyph drawn at a device coordinate: across,
// a quarter step of a pixel (Qt nudges the position by 1/64 before taking
// the step, so a position just under a step boundary draws as the next
// step); down, the nearest whole pixel.
void PlaceAcross(qreal device, int& whole, int& step)
{
    const qreal nudged = device + 1.0 / 64;
    const qreal floor = std::floor(nudged);
    whole = int(floor);
    step = std::min(Steps - 1, int((nudged - floor) * Steps));
}

int PlaceDown(qreal device)
{
    return qRound(device);
}

// The smallest rectangle holding every pixel that is not fully clear.
QRect InkBounds(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool GlyphStamps::Draw(QPainter& painter, const QPointF& origin, int fontSlot, const QRawFont& font,
                       const quint32* indexes, const QPointF* positions, int count, const QRectF* clip)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform& world = painter.worldTransform();
    if (world.type() > QTransform::TxTranslate || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPaintDevice* device = engine->paintDevice() ? engine->paintDevice() : painter.device();
    const qreal ratioF = device->devicePixelRatioF();
    const int ratio = int(ratioF);
    if (ratio < 1 || ratio != ratioF)
        return false;

    Plane& plane = PlaneFor(fontSlot, painter.pen().color().rgba(), ratio);
    // The stamp for a glyph at a device position, and the device pixel its
    // top-left goes to.
    auto place = [&](int i, const QPointF& device, QPoint& at) -> const Stamp& {
        int x = 0;
        int step = 0;
        PlaceAcross(device.x(), x, step);
        const Stamp& stamp = StampFor(plane, indexes[i], step, font);
        at = QPoint(x, PlaceDown(device.y())) + stamp.offset;
        return stamp;
    };
    QPoint at;
    // Straight into the device's pixels where it can be done exactly.
    StampTarget target;
    if (target.Open(painter, clip)) {
        for (int i = 0; i < count; ++i) {
            const Stamp& stamp = place(i, target.DeviceTransform().map(origin + positions[i]), at);
            if (!stamp.image.isNull())
                target.Blend(stamp.image, at);
        }
        return true;
    }
    // Otherwise through the painter, a picture at a time, placed in whole
    // device pixels given in logical ones: exact for a whole ratio.
    const QPointF shift(world.dx(), world.dy());
    painter.save();
    if (clip)
        painter.setClipRect(*clip, Qt::IntersectClip);
    painter.resetTransform();
    for (int i = 0; i < count; ++i) {
        const Stamp& stamp = place(i, (origin + positions[i] + shift) * ratio, at);
        if (!stamp.image.isNull())
            painter.drawImage(QPointF(at) / ratio, stamp.image);
    }
    painter.restore();
    return true;
}

void GlyphStamps::Prepare(const QPointF& origin, int fontSlot, const QRawFont& font, QRgb colour, int ratio,
                          const quint32* indexes, const QPointF* positions, int count)
{
    if (ratio < 1)
        return;
    Plane& plane = PlaneFor(fontSlot, colour, ratio);
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int step = 0;
        PlaceAcross((origin.x() + positions[i].x()) * ratio, x, step);
        StampFor(plane, indexes[i], step, font);
    }
}

GlyphStamps::Plane& GlyphStamps::PlaneFor(std::int32_t fontSlot, QRgb colour, std::int32_t ratio)
{
    for (Plane& plane : planes_) {
        if (plane.fontSlot == fontSlot && plane.colour == colour && plane.ratio == ratio)
            return plane;
    }
    // A few fonts in a few colours are in use at a time; colours changed
    // many times over start the stamps over.
    if (planes_.size() >= MostPlanes)
        Clear();
    Plane plane;
    plane.fontSlot = fontSlot;
    plane.colour = colour;
    plane.ratio = ratio;
    planes_.push_back(std::move(plane));
    return planes_.back();
}

const GlyphStamps::Stamp& GlyphStamps::StampFor(Plane& plane, quint32 glyph, int step, const QRawFont& font)
{
    // Glyph numbers are 16-bit in every font format Qt reads.
    if (glyph > 0xFFFF) {
        scratch_ = Make(glyph, step, plane.colour, plane.ratio, font);
        return scratch_;
    }
    const std::size_t slot = std::size_t(glyph) * Steps + std::size_t(step);
    if (slot >= plane.at.size())
        plane.at.resize((std::size_t(glyph) + 1) * Steps, -1);
    if (plane.at[slot] >= 0)
        return stamps_[std::size_t(plane.at[slot])];
    if (stamps_.size() >= MostStamps) {
        stamps_.clear();
        for (Plane& p : planes_)
            std::fill(p.at.begin(), p.at.end(), -1);
    }
    plane.at[slot] = std::int32_t(stamps_.size());
    stamps_.push_back(Make(glyph, step, plane.colour, plane.ratio, font));
    return stamps_.back();
}

GlyphStamps::Stamp GlyphStamps::Make(quint32 glyph, int step, QRgb colour, int ratio, const QRawFont& font)
{
    // Qt draws the glyph alone, at the same fraction of a device pixel,
    // onto a clear picture with room around its ink.
    const QRectF ink = font.boundingRect(glyph);
    const int margin = 2 * ratio + 2;
    const QRect box(int(std::floor(ink.left() * ratio)) - margin, int(std::floor(ink.top() * ratio)) - margin,
                    int(std::ceil(ink.width() * ratio)) + 2 * margin + 1,
                    int(std::ceil(ink.height() * ratio)) + 2 * margin + 1);
    Stamp stamp;
    if (box.width() > 0 && box.height() > 0 && ink.isValid() && !ink.isEmpty()) {
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        p.setPen(QColor::fromRgba(colour));
        const QPointF zero(0, 0);
        QGlyphRun run;
        run.setRawFont(font);
        run.setRawData(&glyph, &zero, 1);
        // The glyph's origin sits at -box.topLeft() plus the step, in device pixels.
        const QPointF originInStamp(qreal(-box.left()) + qreal(step) / Steps, qreal(-box.top()));
        p.drawGlyphRun(originInStamp / ratio, run);
        p.end();
        // Kept cropped to its ink: every pixel of a stamp is blended again
        // at each copy.
        QRect inked = InkBounds(image);
        if (!inked.isEmpty()) {
            // As wide as a whole number of four pixels, the clear pixels
            // added at the right: the copy goes eight or four pixels at a
            // time.
            inked.setWidth((inked.width() + 3) / 4 * 4);
            stamp.image = image.copy(inked);
            stamp.image.setDevicePixelRatio(ratio);
            stamp.offset = box.topLeft() + inked.topLeft();
        }
    }
    return stamp;
}

} // namespace nivra
