#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRgb>

#include <cstdint>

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
    // drawGlyphRun would. Returns false, drawing nothing, when this painter
    // must draw the glyphs itself.
    bool Draw(QPainter& painter, const QPointF& origin, int fontSlot, const QRawFont& font,
              const quint32* indexes, const QPointF* positions, int count);

    // Forgets every stamp (the fonts behind the slots changed).
    void Clear() { stamps_.clear(); }
    qsizetype Size() const { return stamps_.size(); }

private:
    struct Key {
        quint32 glyph = 0;
        std::int32_t fontSlot = 0;
        QRgb colour = 0;
        std::int32_t ratio = 1;
        std::int32_t subX = 0; // quarter device pixels; down, glyphs sit on whole pixels
        bool operator==(const Key& o) const
        {
            return glyph == o.glyph && fontSlot == o.fontSlot && colour == o.colour && ratio == o.ratio
                && subX == o.subX;
        }
    };
    friend size_t qHash(const Key& k, size_t seed)
    {
        return qHashMulti(seed, k.glyph, k.fontSlot, k.colour, k.ratio, k.subX);
    }
    struct Stamp {
        QImage image;  // empty for a glyph without ink
        QPoint offset; // device pixels from the glyph's whole-pixel origin
    };

    const Stamp& StampFor(const Key& key, const QRawFont& font);

    static constexpr qsizetype MostStamps = 8192;
    QHash<Key, Stamp> stamps_;
};

} // namespace nivra
