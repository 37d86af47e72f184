// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cachingstyle.h"

#include "shell/lazyicon.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QHash>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nivra {

namespace {

// The density of what is really painted on. A widget's painter names the
// widget as its device even when the paint goes into a picture of another
// density (a grab or render), so the engine's own target is asked.
qreal deviceRatio(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    const QPaintDevice *target = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    return target->devicePixelRatioF();
}

// Only plain placements at a whole-number density are drawn from a picture.
// Under a scaling painter, or at a fractional density where a picture's
// corner falls between device pixels, it would not match what the style
// draws in place.
bool plainPlacement(const QPainter *painter)
{
    const QTransform::TransformationType type = painter->transform().type();
    const qreal ratio = deviceRatio(painter);
    return type <= QTransform::TxTranslate && painter->opacity() == 1.0 && ratio == std::floor(ratio);
}

// Everything that decides how an element looks, as plain numbers.
struct Look {
    int element = 0;
    int width = 0;
    int height = 0;
    uint state = 0;
    qint64 palette = 0;
    int direction = 0;
    int ratio = 1;
    int extra[10] = {}; // ten: no padding anywhere, so bytes compare as values

    bool operator==(const Look &o) const { return std::memcmp(this, &o, sizeof(Look)) == 0; }
};

size_t qHash(const Look &look, size_t seed = 0) { return qHashBits(&look, sizeof(Look), seed); }

Look lookOf(int element, const QStyleOption &o, const QPainter *painter)
{
    Look look;
    static_assert(sizeof(Look) == 72, "no padding bytes");
    look.element = element;
    look.width = o.rect.width();
    look.height = o.rect.height();
    look.state = uint(o.state);
    look.palette = o.palette.cacheKey();
    look.direction = int(o.direction);
    look.ratio = int(deviceRatio(painter));
    return look;
}

// The pictures made so far. Text boxes and scroll bars come in a handful of
// looks each, so a small store serves them; it starts over when it grows.
QHash<Look, QPixmap> &pictures()
{
    static QHash<Look, QPixmap> kept;
    return kept;
}

// Draws from the picture kept for the look, making it with draw() first
// when there is none. draw() paints the element at the origin.
template <typename Draw>
void drawFromPicture(QPainter *painter, const QRect &rect, const Look &look, Draw draw)
{
    constexpr qsizetype kMostPictures = 64;
    // The raster engine hands a fill or blend of more than 96 lines to its
    // thread pool and waits for it, which for a picture this small costs
    // more than the work, and on a busy machine far more. So pictures are
    // both made and copied in bands of fewer lines.
    constexpr int kBandRows = 64;
    QHash<Look, QPixmap> &kept = pictures();
    auto found = kept.constFind(look);
    if (found == kept.constEnd()) {
        const qreal ratio = look.ratio;
        QPixmap picture(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        if (picture.height() <= kBandRows) {
            draw(&p);
        } else {
            // Each band is drawn whole on a picture of its own lines, which
            // cuts it off there as the whole picture's edge would, and is
            // then put in place as it is.
            const int bandRows = std::max(1, int(kBandRows / ratio));
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (int y = 0; y < rect.height(); y += bandRows) {
                const int rows = std::min(bandRows, rect.height() - y);
                QPixmap band(QSize(rect.width(), rows) * ratio);
                band.setDevicePixelRatio(ratio);
                band.fill(Qt::transparent);
                QPainter b(&band);
                b.translate(0, -y);
                draw(&b);
                b.end();
                p.drawPixmap(0, y, band);
            }
        }
        p.end();
        if (kept.size() >= kMostPictures)
            kept.clear();
        found = kept.insert(look, picture);
    }
    const QPixmap &picture = found.value();
    if (picture.height() <= kBandRows) {
        painter->drawPixmap(rect.topLeft(), picture);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    for (int y = 0; y < picture.height(); y += kBandRows) {
        const int rows = std::min(kBandRows, int(picture.height()) - y);
        painter->drawPixmap(QPointF(rect.left(), rect.top() + y / ratio), picture,
                            QRectF(0, y, picture.width(), rows));
    }
}

} // namespace

CachingStyle::CachingStyle() = default;

void CachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !frame || !plainPlacement(painter) || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    Look look = lookOf(element, *frame, painter);
    look.extra[0] = frame->lineWidth;
    look.extra[1] = frame->midLineWidth;
    look.extra[2] = int(frame->features);
    look.extra[3] = int(frame->frameShape);
    drawFromPicture(painter, option->rect, look, [&](QPainter *p) {
        QStyleOptionFrame at(*frame);
        at.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(element, &at, p, widget);
    });
}

void CachingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !slider || !plainPlacement(painter) || option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Scroll bars are told apart from panels by the element number's range.
    Look look = lookOf(0x10000 + control, *slider, painter);
    look.extra[0] = int(slider->subControls);
    look.extra[1] = int(slider->activeSubControls);
    look.extra[2] = int(slider->orientation);
    look.extra[3] = slider->minimum;
    look.extra[4] = slider->maximum;
    look.extra[5] = slider->sliderPosition;
    look.extra[6] = slider->pageStep;
    look.extra[7] = slider->upsideDown;
    look.extra[8] = slider->singleStep;
    drawFromPicture(painter, option->rect, look, [&](QPainter *p) {
        QStyleOptionSlider at(*slider);
        at.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &at, p, widget);
    });
}

namespace {

void inactiveAsActive(QPalette &palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }
}

} // namespace

QPalette CachingStyle::standardPalette() const
{
    QPalette palette = QProxyStyle::standardPalette();
    inactiveAsActive(palette);
    return palette;
}

void CachingStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    inactiveAsActive(palette);
}

QIcon CachingStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Every menu bar asks for its overflow button's icon when it is made,
    // and the windows' menus never overflow. Reading that icon's images
    // would load every image format the machine has on the way to the first
    // window, so it is read only if the button is ever drawn.
    if (!option && (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)) {
        const QPointer<QStyle> base = baseStyle();
        const QPointer<const QWidget> owner = widget;
        return lazyIcon([base, owner, icon] { return base ? base->standardIcon(icon, nullptr, owner) : QIcon(); });
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void installApplicationStyle()
{
    QApplication::setStyle(new CachingStyle);
}

} // namespace nivra
