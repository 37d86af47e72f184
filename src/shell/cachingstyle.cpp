#include "shell/cachingstyle.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>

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

QString lookOf(const QStyleOption &o, qreal ratio)
{
    return QStringLiteral("%1x%2:%3:%4:%5:%6")
        .arg(o.rect.width())
        .arg(o.rect.height())
        .arg(uint(o.state), 0, 16)
        .arg(o.palette.cacheKey())
        .arg(int(o.direction))
        .arg(ratio);
}

// Draws from the picture stored under key, making it with draw() first
// when there is none. draw() paints the element at the origin.
template <typename Draw>
void drawFromPicture(QPainter *painter, const QRect &rect, const QString &key, Draw draw)
{
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        const qreal ratio = deviceRatio(painter);
        picture = QPixmap(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        draw(&p);
        p.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(rect.topLeft(), picture);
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
    const QString key = QStringLiteral("nivra-panel:") + lookOf(*frame, deviceRatio(painter))
        + QStringLiteral(":%1:%2:%3").arg(frame->lineWidth).arg(frame->midLineWidth).arg(int(frame->features));
    drawFromPicture(painter, option->rect, key, [&](QPainter *p) {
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
    const QString key = QStringLiteral("nivra-scrollbar:") + lookOf(*slider, deviceRatio(painter))
        + QStringLiteral(":%1:%2:%3:%4:%5:%6:%7:%8:%9")
              .arg(uint(slider->subControls), 0, 16)
              .arg(uint(slider->activeSubControls), 0, 16)
              .arg(int(slider->orientation))
              .arg(slider->minimum)
              .arg(slider->maximum)
              .arg(slider->sliderPosition)
              .arg(slider->pageStep)
              .arg(slider->upsideDown)
              .arg(slider->singleStep);
    drawFromPicture(painter, option->rect, key, [&](QPainter *p) {
        QStyleOptionSlider at(*slider);
        at.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &at, p, widget);
    });
}

void installApplicationStyle()
{
    QApplication::setStyle(new CachingStyle);
}

} // namespace nivra
