// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/shapedtext.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <cstddef>

namespace nivra {

// Shaped row texts by their text, for one font at one pixel density.
//
// Keyed by the text itself, so an item whose text changes, moves or goes
// away can never pick up another item's glyphs. The cache holds at most
// Capacity() texts in two generations: new texts and texts seen again go
// into the young one; when it holds half the capacity, the old generation
// (texts not seen for a whole generation) is dropped and the young one
// becomes old. Texts in use stay and the cache never empties to make room.
class ShapedTextCache {
public:
    // A few screenfuls: the rows in view and those shaped ahead around
    // them (ShapeAhead), with room to spare; about 450 KB at most in the
    // dictionary's font, however long the list.
    explicit ShapedTextCache(int capacity = 2048);

    // Texts are shaped in `font` as resolved for the painting device; a
    // change of font, resolution or pixel ratio empties the cache.
    void SetContext(const QFont& font, int dpi, qreal devicePixelRatio);
    bool HasContext() const { return dpi_ > 0; }
    // Changes whenever the cache is emptied.
    int Generation() const { return generation_; }

    // The shaped text, shaped now when not cached. The reference holds
    // until the next call that may shape.
    const ShapedText& Get(const QString& text);
    // Shapes a text ahead of need. With mayEvict false nothing is dropped
    // to make room: returns null, shaping nothing, once the cache is full.
    // The pointer holds until the next call that may shape; `shapedNow`
    // says whether the text was shaped by this call.
    const ShapedText* Prepare(const QString& text, bool mayEvict, bool* shapedNow = nullptr);
    bool Contains(const QString& text) const;

    void Draw(QPainter& painter, const QPointF& topLeft, const ShapedText& text, const QRectF* clip = nullptr)
    {
        shaper_.Draw(painter, topLeft, text, clip);
    }
    void PrepareDraw(const QPointF& topLeft, const ShapedText& text, QRgb colour, int ratio)
    {
        shaper_.PrepareDraw(topLeft, text, colour, ratio);
    }

    int Capacity() const { return 2 * generationSize_; }
    int Size() const { return int(young_.size() + old_.size()); }
    void Clear();

private:
    const ShapedText* Find(const QString& text);
    const ShapedText& Insert(const QString& text);
    void MakeRoom();

    TextShaper shaper_;
    QFont font_;
    int dpi_ = 0;
    qreal ratio_ = 0;
    int generation_ = 0;
    int generationSize_;
    QHash<QString, ShapedText> young_;
    QHash<QString, ShapedText> old_;
};

} // namespace nivra
