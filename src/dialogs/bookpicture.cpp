// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bookpicture.h"

#include "dialogs/units.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dialogs {

QPixmap bookPicture(const QSize &size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn on a 100 x 100 grid and scaled to the picture.
    painter.scale(size.width() / 100.0, size.height() / 100.0);

    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, bgrColour(0x00F0F8FF));
    sky.setColorAt(1, bgrColour(0x0080C0FF));
    painter.setPen(QPen(bgrColour(0x00000080), 1.5));
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 8, 8);

    // Two pages of an open book.
    const QColor ink = bgrColour(0x00000080);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(50, 40);
    left.cubicTo(38, 33, 24, 33, 14, 37);
    left.lineTo(14, 80);
    left.cubicTo(24, 76, 38, 76, 50, 83);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(50, 40);
    right.cubicTo(62, 33, 76, 33, 86, 37);
    right.lineTo(86, 80);
    right.cubicTo(76, 76, 62, 76, 50, 83);
    right.closeSubpath();
    painter.drawPath(left);
    painter.drawPath(right);

    // Lines of text on the pages.
    painter.setPen(QPen(bgrColour(0x00808080), 1.2));
    for (int row = 0; row < 4; ++row) {
        const qreal y = 48 + row * 7;
        painter.drawLine(QPointF(20, y), QPointF(44, y + 1));
        painter.drawLine(QPointF(56, y + 1), QPointF(80, y));
    }

    // A pen resting across the top right page.
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(bgrColour(0x00004000));
    QPainterPath pen;
    pen.moveTo(62, 30);
    pen.lineTo(86, 10);
    pen.lineTo(90, 14);
    pen.lineTo(66, 34);
    pen.closeSubpath();
    painter.drawPath(pen);
    painter.setBrush(ink);
    QPainterPath nib;
    nib.moveTo(62, 30);
    nib.lineTo(66, 34);
    nib.lineTo(58, 37);
    nib.closeSubpath();
    painter.drawPath(nib);

    return pixmap;
}

QIcon dialogWindowIcon()
{
    const QIcon application = QApplication::windowIcon();
    if (!application.isNull())
        return application;
    QIcon book;
    for (int side : {16, 32, 48})
        book.addPixmap(bookPicture(QSize(side, side)));
    return book;
}

} // namespace dialogs
