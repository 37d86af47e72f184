// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/shapedtext.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace nivra {

namespace {
// The width QStaticText gives a line when no text width is set (Qt's
// largest fixed-point value, passed as pixels the way it does).
constexpr qreal kUnlimitedWidth = qreal(std::numeric_limits<int>::max() / 256);
} // namespace

void TextShaper::Reset(const QFont& font)
{
    font_ = font;
    slots_.clear();
    stamps_.Clear();
}

std::uint16_t TextShaper::SlotFor(const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    const QGlyphRun::GlyphRunFlags flags = run.flags();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].flags == flags && slots_[i].font == font)
            return static_cast<std::uint16_t>(i);
    }
    // Fallback fonts are few; the table cannot grow past a slot number.
    if (slots_.size() >= std::numeric_limits<std::uint16_t>::max())
        return 0;
    slots_.push_back({font, flags});
    return static_cast<std::uint16_t>(slots_.size() - 1);
}

ShapedText TextShaper::Shape(const QString& text)
{
    ShapedText out;
    if (text.isEmpty())
        return out;
    if (font_.underline() || font_.overline() || font_.strikeOut()) {
        out.decorated = std::make_shared<QStaticText>(text);
        out.decorated->setTextFormat(Qt::PlainText);
        out.decorated->setTextWidth(-1);
        out.decorated->prepare(QTransform(), font_);
        out.width = float(out.decorated->size().width());
        return out;
    }
    // The layout QStaticText makes of plain text with no width set, so the
    // glyphs land where drawStaticText would put them.
    QTextLayout layout(text, font_);
    layout.setCacheEnabled(true);
    qreal height = 0;
    std::vector<QTextLine> lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(kUnlimitedWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
        out.width = std::max(out.width, float(line.naturalTextWidth()));
        lines.push_back(line);
    }
    layout.endLayout();

    // Runs are taken line by line: QTextLayout::glyphRuns would merge them
    // by font, which costs more than the draw saves.
    QRectF ink;
    for (const QTextLine& line : lines) {
        const QList<QGlyphRun> runs = line.glyphRuns();
        for (const QGlyphRun& run : runs) {
            const std::uint16_t slot = SlotFor(run);
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const QRawFont& font = slots_[slot].font;
            const qsizetype n = std::min(indexes.size(), positions.size());
            out.glyphs.reserve(out.glyphs.size() + std::size_t(n));
            for (qsizetype i = 0; i < n; ++i) {
                out.glyphs.push_back({std::uint16_t(indexes[i]), slot, float(positions[i].x()),
                                      float(positions[i].y())});
                const QRectF box = font.boundingRect(indexes[i]);
                if (!box.isEmpty())
                    ink |= box.translated(positions[i]);
            }
        }
    }
    out.glyphs.shrink_to_fit();
    // A pixel more on every side: glyphs land on sub-pixel positions, and
    // at a higher pixel ratio they are hinted at their device size.
    if (!ink.isEmpty())
        out.ink = ink.toAlignedRect().adjusted(-1, -1, 1, 1);
    return out;
}

namespace {
// Lines drawn along a run belong to the run, not to its glyphs.
constexpr QGlyphRun::GlyphRunFlags kDecorations(QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut);
} // namespace

template <typename Run>
void TextShaper::ForEachRun(const ShapedText& text, Run run)
{
    const std::size_t count = text.glyphs.size();
    std::size_t start = 0;
    while (start < count) {
        const std::uint16_t slot = text.glyphs[start].font;
        std::size_t end = start;
        while (end < count && text.glyphs[end].font == slot)
            ++end;
        run(slot, start, end);
        start = end;
    }
}

void TextShaper::Gather(const ShapedText& text, std::size_t start, std::size_t end)
{
    indexes_.clear();
    positions_.clear();
    for (std::size_t i = start; i < end; ++i) {
        indexes_.push_back(text.glyphs[i].index);
        positions_.emplace_back(text.glyphs[i].x, text.glyphs[i].y);
    }
}

void TextShaper::Draw(QPainter& painter, const QPointF& topLeft, const ShapedText& text, const QRectF* clip)
{
    // What the stamps cannot draw the painter draws, within the clip.
    auto clipped = [&](auto draw) {
        if (!clip) {
            draw();
            return;
        }
        painter.save();
        painter.setClipRect(*clip, Qt::IntersectClip);
        draw();
        painter.restore();
    };
    if (text.decorated) {
        clipped([&] { painter.drawStaticText(topLeft, *text.decorated); });
        return;
    }
    ForEachRun(text, [&](std::uint16_t slot, std::size_t start, std::size_t end) {
        if (slot >= slots_.size())
            return;
        Gather(text, start, end);
        if (!(slots_[slot].flags & kDecorations)
            && stamps_.Draw(painter, topLeft, slot, slots_[slot].font, indexes_.data(), positions_.data(),
                            int(indexes_.size()), clip))
            return; // drawn from glyph stamps
        QGlyphRun run;
        run.setRawFont(slots_[slot].font);
        run.setFlags(slots_[slot].flags);
        run.setRawData(indexes_.data(), positions_.data(), int(indexes_.size()));
        clipped([&] { painter.drawGlyphRun(topLeft, run); });
    });
}

void TextShaper::PrepareDraw(const QPointF& topLeft, const ShapedText& text, QRgb colour, int ratio)
{
    if (text.decorated)
        return;
    ForEachRun(text, [&](std::uint16_t slot, std::size_t start, std::size_t end) {
        if (slot >= slots_.size() || (slots_[slot].flags & kDecorations))
            return;
        Gather(text, start, end);
        stamps_.Prepare(topLeft, slot, slots_[slot].font, colour, ratio, indexes_.data(), positions_.data(),
                        int(indexes_.size()));
    });
}

} // namespace nivra
