#pragma once

#include "gradientlist/gradientmaker.h"
#include "gradientlist/itemstore.h"
#include "gradientlist/listgeometry.h"
#include "gradientlist/listproperties.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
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

private:
    GradientSpec spec_;
    qreal ratio_ = 0;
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

private:
    void PaintBackground(QPainter& p, const ListPaintState& s);
    void PaintRow(QPainter& p, const ListPaintState& s, int index, bool selected, bool focus);
    void PaintTickBox(QPainter& p, const ListPaintState& s, int top, bool ticked);
    void PaintScrollBar(QPainter& p, const ListPaintState& s);
    void PaintArrow(QPainter& p, int x, int y, int direction, QRgb colour);
    void PaintBorder(QPainter& p, const ListPaintState& s);

    const QStaticText& ShapedText(const QString& text, const ListPaintState& s);

    QString borderKey_;
    QImage borderStrips_[4]; // top, bottom, left, right
    QHash<QString, QStaticText> textCache_;
    QFont textCacheFont_;
    qreal textCacheRatio_ = 0;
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
