// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/glyphstamps.h"

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace nivra {

// One line of text shaped once and kept as bare glyphs: glyph number, font
// and position of each glyph, the advance width and the ink's bounds. It is
// far smaller than a QStaticText and draws without re-shaping.
struct ShapedText {
    struct Glyph {
        std::uint16_t index = 0; // glyph number in its font (fonts hold at most 65536)
        std::uint16_t font = 0;  // slot in the TextShaper's font table
        float x = 0;             // from the top-left of the text
        float y = 0;
    };
    std::vector<Glyph> glyphs;
    float width = 0; // advance width, for right alignment
    // Ink bounds from the top-left, rounded outward; empty when unknown.
    QRect ink;
    // Text in an underlined, overlined or struck-out font, kept whole: Qt
    // places those lines differently for glyph runs at higher pixel ratios.
    std::shared_ptr<QStaticText> decorated;

    bool Empty() const { return glyphs.empty() && !decorated; }
};

// Shapes lines of text in one font the way QStaticText lays them out (one
// line, leading included, laid out from the top-left), and draws the result
// from glyph stamps, or with QPainter::drawGlyphRun where stamps cannot match. Fonts the shaper falls back to are kept in a
// small table; a ShapedText refers to them by slot, so it is only valid
// with the TextShaper that made it, until Reset.
class TextShaper {
public:
    // Shaping follows `font` as resolved for the device it will be drawn
    // on (its resolution matters for point sizes). Forgets all fonts.
    void Reset(const QFont& font);
    const QFont& Font() const { return font_; }

    ShapedText Shape(const QString& text);
    // Draws with the painter's pen; `topLeft` as for drawStaticText. With
    // `clip` (logical), nothing lands outside it.
    void Draw(QPainter& painter, const QPointF& topLeft, const ShapedText& text, const QRectF* clip = nullptr);
    // Makes ahead the glyph stamps Draw will use for `text` at `topLeft` in
    // `colour`, on an untransformed painter at a whole pixel ratio.
    void PrepareDraw(const QPointF& topLeft, const ShapedText& text, QRgb colour, int ratio);

private:
    struct Slot {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
    };
    std::uint16_t SlotFor(const QGlyphRun& run);

    QFont font_;
    std::vector<Slot> slots_;
    GlyphStamps stamps_;
    // Reused buffers for drawing, so a draw allocates nothing.
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;

    // Calls `run(slot, start, end)` for each stretch of glyphs in one font.
    template <typename Run>
    static void ForEachRun(const ShapedText& text, Run run);
    // The glyphs [start, end) into indexes_ and positions_.
    void Gather(const ShapedText& text, std::size_t start, std::size_t end);
};

} // namespace nivra
