// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/headingpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace nivra {

namespace {

// The heading's own colours: its dark green text on light green, with dark
// red as the one accent.
const QColor kDarkGreen(0x1F, 0x5F, 0x1F);
const QColor kMidGreen(0x3C, 0x8C, 0x3C);
const QColor kPaper(0xFF, 0xFB, 0xEE);
const QColor kPaperShade(0xEE, 0xE4, 0xC8);
const QColor kDarkRed(0x9A, 0x10, 0x10);

// Each picture is drawn in units of its place in the heading, in twips;
// only the proportions count.
const QSizeF kAddUnits(495, 360);
const QSizeF kSwitchUnits(855, 360);
const QSizeF kEmblemUnits(600, 825);

// A transparent pixmap at device resolution.
QPixmap blankPixmap(const QSize &logicalSize, qreal ratio)
{
    const qreal dpr = ratio > 0 ? ratio : 1.0;
    QPixmap pixmap(qMax(1, int(std::lround(logicalSize.width() * dpr))),
                   qMax(1, int(std::lround(logicalSize.height() * dpr))));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Makes the painter's coordinates the picture's own units, fitted into
// the logical size and centred.
void fitUnits(QPainter &painter, const QSize &logicalSize, const QSizeF &units)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = qMin(logicalSize.width() / units.width(), logicalSize.height() / units.height());
    painter.translate((logicalSize.width() - units.width() * scale) / 2,
                      (logicalSize.height() - units.height() * scale) / 2);
    painter.scale(scale, scale);
}

// Text as a shape, scaled to fill `box` and centred in it: the glyph is the
// same size whichever font the family resolves to, and fills exactly.
QPainterPath letterShape(const QString &text, const QString &family, const QRectF &box)
{
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty())
        return path;
    const qreal scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-ink.center().x(), -ink.center().y());
    return transform.map(path);
}

QPainterPath latinA(const QRectF &box)
{
    return letterShape(QStringLiteral("A"), QStringLiteral("DejaVu Sans"), box);
}

// A real Unicode font for the Devanagari letter; Qt falls back to any other
// Devanagari font the machine has.
QPainterPath devanagariA(const QRectF &box)
{
    return letterShape(QString(QChar(0x0905)), QStringLiteral("Noto Sans Devanagari"), box);
}

void drawTile(QPainter &painter, const QRectF &tile, bool filled, const QPainterPath &letter)
{
    painter.setPen(QPen(kDarkGreen, 14));
    painter.setBrush(filled ? kDarkGreen : kPaper);
    painter.drawRoundedRect(tile, 50, 50);
    painter.setPen(Qt::NoPen);
    painter.setBrush(filled ? kPaper : kDarkGreen);
    painter.drawPath(letter);
}

} // namespace

QPixmap addPicture(const QSize &logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap = blankPixmap(logicalSize, devicePixelRatio);
    QPainter painter(&pixmap);
    fitUnits(painter, logicalSize, kAddUnits);

    // A green disc with a paper-white plus, lit from above.
    const QRectF disc(kAddUnits.width() / 2 - 165, 15, 330, 330);
    QLinearGradient light(disc.topLeft(), disc.bottomLeft());
    light.setColorAt(0, kMidGreen);
    light.setColorAt(1, kDarkGreen);
    painter.setPen(QPen(kDarkGreen, 12));
    painter.setBrush(light);
    painter.drawEllipse(disc);

    const QPointF centre = disc.center();
    const qreal arm = 105, half = 30;
    QPainterPath plus;
    plus.addRoundedRect(QRectF(centre.x() - arm, centre.y() - half, 2 * arm, 2 * half), 12, 12);
    plus.addRoundedRect(QRectF(centre.x() - half, centre.y() - arm, 2 * half, 2 * arm), 12, 12);
    plus.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaper);
    painter.drawPath(plus.simplified());
    return pixmap;
}

QPixmap switchPicture(const QSize &logicalSize, qreal devicePixelRatio, bool englishToHindi)
{
    QPixmap pixmap = blankPixmap(logicalSize, devicePixelRatio);
    QPainter painter(&pixmap);
    fitUnits(painter, logicalSize, kSwitchUnits);

    // From-language on a paper tile, to-language on a green one, an arrow
    // between them pointing the way the dictionary translates.
    const QRectF fromTile(10, 10, 300, 340);
    const QRectF toTile(545, 10, 300, 340);
    const QRectF fromLetter = fromTile.adjusted(60, 70, -60, -70);
    const QRectF toLetter = toTile.adjusted(60, 70, -60, -70);
    drawTile(painter, fromTile, false, englishToHindi ? latinA(fromLetter) : devanagariA(fromLetter));
    drawTile(painter, toTile, true, englishToHindi ? devanagariA(toLetter) : latinA(toLetter));

    const qreal mid = kSwitchUnits.height() / 2;
    QPainterPath arrow;
    arrow.moveTo(340, mid - 28);
    arrow.lineTo(430, mid - 28);
    arrow.lineTo(430, mid - 80);
    arrow.lineTo(515, mid);
    arrow.lineTo(430, mid + 80);
    arrow.lineTo(430, mid + 28);
    arrow.lineTo(340, mid + 28);
    arrow.closeSubpath();
    painter.setPen(QPen(kDarkRed, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kDarkRed);
    painter.drawPath(arrow);
    return pixmap;
}

QPixmap emblemPicture(const QSize &logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap = blankPixmap(logicalSize, devicePixelRatio);
    QPainter painter(&pixmap);
    fitUnits(painter, logicalSize, kEmblemUnits);

    const qreal spine = kEmblemUnits.width() / 2;

    // The ribbon bookmark first, so that the book covers its top.
    QPainterPath ribbon;
    ribbon.moveTo(spine - 45, 420);
    ribbon.lineTo(spine + 45, 420);
    ribbon.lineTo(spine + 45, 805);
    ribbon.lineTo(spine, 745);
    ribbon.lineTo(spine - 45, 805);
    ribbon.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkRed);
    painter.drawPath(ribbon);

    // The cover, showing a little below and beside the pages.
    QPainterPath cover;
    cover.moveTo(spine, 150);
    cover.cubicTo(spine - 110, 90, spine - 220, 95, 15, 120);
    cover.lineTo(15, 545);
    cover.cubicTo(spine - 200, 520, spine - 100, 530, spine, 590);
    cover.cubicTo(spine + 100, 530, spine + 200, 520, kEmblemUnits.width() - 15, 545);
    cover.lineTo(kEmblemUnits.width() - 15, 120);
    cover.cubicTo(spine + 220, 95, spine + 110, 90, spine, 150);
    painter.setPen(QPen(kDarkGreen, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kDarkGreen);
    painter.drawPath(cover);

    // Two pages curving down into the spine, shaded towards it.
    for (int side : {-1, 1}) {
        const qreal outer = spine + side * (spine - 45);
        QPainterPath page;
        page.moveTo(spine, 140);
        page.cubicTo(spine + side * 90, 80, spine + side * 190, 80, outer, 105);
        page.lineTo(outer, 515);
        page.cubicTo(spine + side * 180, 490, spine + side * 90, 500, spine, 560);
        page.closeSubpath();
        QLinearGradient shade(QPointF(spine, 0), QPointF(outer, 0));
        shade.setColorAt(0, kPaperShade);
        shade.setColorAt(0.35, kPaper);
        shade.setColorAt(1, kPaper);
        painter.setPen(QPen(kDarkGreen, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(shade);
        painter.drawPath(page);
    }

    // The two scripts of the dictionary, one on each page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkGreen);
    painter.drawPath(devanagariA(QRectF(70, 200, 170, 200)));
    painter.drawPath(latinA(QRectF(spine + 60, 200, 170, 200)));
    return pixmap;
}

} // namespace nivra
