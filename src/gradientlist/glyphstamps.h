// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QRawFont>
#include <QRgb>

#include <cstdint>
#include <vector>

class QPainter;

namespace nivra {

// Draws glyphs as stamps: each glyph, once drawn by Qt in a given colour at
// a given sub-pixel offset, is kept as a small premultiplied picture and
// then copied wherever it is needed. Copying a picture blends several
// pixels at a time, where drawing a glyph's coverage in a pen colour goes
// pixel by pixel; a list repainting two dozen rows per typed character
// spends most of its time there otherwise.
//
// The stamp is Qt's own drawing of the glyph at the same fraction of a
// device pixel, so the result matches QPainter::drawGlyphRun to within
// rounding. Painters it cannot match (scaled or rotated, fractional pixel
// ratio, other composition modes or opacity) are left to drawGlyphRun.
class GlyphStamps {
public:
    // Draws `count` glyphs of `font` (known to the caller as `fontSlot`)
    // at `positions` from `origin`, in the painter's pen colour, as
    // drawGlyphRun would, within `clip` (logical) when given. Returns false,
    // drawing nothing, when this painter must draw the glyphs itself.
    bool Draw(QPainter& painter, const QPointF& origin, int fontSlot, const QRawFont& font,
              const quint32* indexes, const QPointF* positions, int count, const QRectF* clip = nullptr);

    // Makes ahead of need the stamps Draw would use to draw these glyphs at
    // `origin` with a pen of `colour`, on an untransformed painter at a
    // whole pixel ratio.
    void Prepare(const QPointF& origin, int fontSlot, const QRawFont& font, QRgb colour, int ratio,
                 const quint32* indexes, const QPointF* positions, int count);

    // Forgets every stamp (the fonts behind the slots changed).
    void Clear()
    {
        planes_.clear();
        stamps_.clear();
    }
    qsizetype Size() const { return qsizetype(stamps_.size()); }

private:
    struct Stamp {
        QImage image;  // empty for a glyph without ink
        QPoint offset; // device pixels from the glyph's whole-pixel origin
    };
    // The stamps of one font in one colour at one pixel ratio, found by
    // glyph and step through a table: a row's dozen glyphs are looked up on
    // every paint, and a table costs a fraction of hashing them.
    struct Plane {
        std::int32_t fontSlot = 0;
        QRgb colour = 0;
        std::int32_t ratio = 1;
        std::vector<std::int32_t> at; // glyph * steps + step -> stamp number, -1 none yet
    };

    Plane& PlaneFor(std::int32_t fontSlot, QRgb colour, std::int32_t ratio);
    const Stamp& StampFor(Plane& plane, quint32 glyph, int step, const QRawFont& font);
    static Stamp Make(quint32 glyph, int step, QRgb colour, int ratio, const QRawFont& font);

    static constexpr std::size_t MostStamps = 8192;
    static constexpr std::size_t MostPlanes = 16;
    std::vector<Plane> planes_;
    std::vector<Stamp> stamps_;
    Stamp scratch_;
};

} // namespace nivra
