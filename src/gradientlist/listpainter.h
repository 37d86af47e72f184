// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/gradientmaker.h"
#include "gradientlist/itemstore.h"
#include "gradientlist/listgeometry.h"
#include "gradientlist/listproperties.h"
#include "gradientlist/shapedtextcache.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <vector>

class QPainter;

namespace nivra {

// Everything one paint needs to know besides the prepared images.
struct ListPaintState {
    const ListItemStore* store = nullptr;
    const ListGeometry* geometry = nullptr;
    const ListProperties* props = nullptr;
    const std::vector<QImage>* itemImages = nullptr;
    ActiveColours colours;
    QFont font;
    bool hasFont = true;
    bool focused = false;
    PressMode press = PressMode::None;
    bool thumbDragging = false;
    int dragThumbTop = 0;
    qreal devicePixelRatio = 1.0;
};

// One prepared gradient, rebuilt only when its inputs change.
class CachedGradient {
public:
    const QImage& Get(const GradientSpec& logical, qreal devicePixelRatio);
    // Whether the last picture got is one colour throughout (both colours
    // the same), and which: such a background is filled, not copied.
    bool Uniform() const { return uniform_; }
    QRgb UniformColour() const { return uniformColour_; }

private:
    GradientSpec spec_;
    qreal ratio_ = 0;
    QImage image_;
    bool uniform_ = false;
    QRgb uniformColour_ = 0;
};

// A picture the user gave, converted once into a format the raster engine
// copies or blends as it is, instead of converting it on every paint.
class ReadyImage {
public:
    const QImage& Get(const QImage& source);

private:
    qint64 key_ = 0;
    QImage image_;
};

// Paints the whole control from prepared images: background, rows,
// scroll bar and border. Gradients are made at device pixels so the
// control stays crisp at any scale.
class ListPainter {
public:
    void Paint(QPainter& painter, const ListPaintState& state, const QRect& exposed);

    // The outline of the window with its rounded corners.
    static QPainterPath OutlinePath(const ListProperties& props, int width, int height);
    // Rectangle of a visible item's row, in control coordinates.
    static QRect RowRect(const ListPaintState& state, int index);
    // The cell a visible item's text is drawn in and clipped to: the text
    // starts at its left edge, or ends at its right edge right to left.
    static QRect TextCell(const ListPaintState& state, int index);
    // Whether a visible item's text, shaped in the state's font as it is
    // drawn, is wider than its cell and so is cut at the cell's edge.
    static bool TextCut(const ListPaintState& state, int index);

    // Shapes a row's text ahead of painting, in the font and at the density
    // of the last paint; false when there has been no paint yet or, with
    // mayEvict false, when the text cache is full.
    bool PrepareText(const QString& text, bool mayEvict);
    bool TextShaped(const QString& text) const { return texts_.Contains(text); }
    // Changes whenever the shaped texts are thrown away.
    const ShapedTextCache& Texts() const { return texts_; }

private:
    void PaintBackground(QPainter& p, const ListPaintState& s);
    void PaintRow(QPainter& p, const ListPaintState& s, int index, bool selected, bool focus);
    void PaintTickBox(QPainter& p, const ListPaintState& s, int top, bool ticked);
    void PaintScrollBar(QPainter& p, const ListPaintState& s);
    void PaintArrow(QPainter& p, int x, int y, int direction, QRgb colour);
    void PaintBorder(QPainter& p, const ListPaintState& s);

    void SetPenColour(QPainter& p, QRgb colour);

    // What the clipped border strips were made from.
    struct BorderKey {
        int width = -1, height = -1, borderWidth = -1;
        QRgb colour1 = 0, colour2 = 0;
        bool middleOut = false, shaped = false;
        int curves[4] = {0, 0, 0, 0};
        qreal ratio = 0;
        bool operator==(const BorderKey& o) const;
    };
    BorderKey borderKey_;
    QImage borderStrips_[4]; // top, bottom, left, right
    ShapedTextCache texts_;
    ReadyImage picture_;
    std::vector<ReadyImage> itemImages_;
    // Where and in what pen colour the last paint drew unselected row text,
    // so that rows shaped ahead get their glyph stamps made too.
    struct RowTextPlace {
        bool known = false;
        int left = 0;
        int width = 0;
        bool rightToLeft = false;
        QRgb colour = 0;
        int ratio = 1;
    };
    RowTextPlace rowText_;
    // The pen colour set during the current paint, so rows of one colour
    // set it once.
    QRgb penColour_ = 0;
    bool penSet_ = false;
    CachedGradient background_;
    CachedGradient selectionBar_;
    CachedGradient track_;
    CachedGradient trackClick_;
    CachedGradient thumb_;
    CachedGradient button_;
    CachedGradient borderHorizontal_;
    CachedGradient borderHorizontalMirror_;
    CachedGradient borderVertical_;
    CachedGradient borderVerticalMirror_;
};

} // namespace nivra
