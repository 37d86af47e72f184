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
// Capacity() texts in two generations: lookups move a text into the young
// one, and when the young one is full the old one is dropped and the young
// one takes its place. Texts in use stay; texts not seen for a generation
// go, a few thousand at a time, never the whole cache at once.
class ShapedTextCache {
public:
    explicit ShapedTextCache(int capacity = 32768);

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
    // to make room: returns false, shaping nothing, once the cache is full.
    bool Prepare(const QString& text, bool mayEvict);
    bool Contains(const QString& text) const;

    void Draw(QPainter& painter, const QPointF& topLeft, const ShapedText& text)
    {
        shaper_.Draw(painter, topLeft, text);
    }

    int Capacity() const { return 2 * generationSize_; }
    int Size() const { return int(young_.size() + old_.size()); }
    void Clear();

private:
    const ShapedText* Find(const QString& text);
    const ShapedText& Insert(const QString& text);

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
