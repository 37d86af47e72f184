// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/clickablepicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace nivra {

ClickablePicture::ClickablePicture(const QRect &pictureRect, Painter painter, QWidget *parent)
    : QWidget(parent)
    , m_pictureRect(pictureRect)
    , m_painter(std::move(painter))
{
    setCursor(Qt::PointingHandCursor);
}

void ClickablePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A command not available yet shows faded, as a disabled button would.
    if (!isEnabled())
        p.setOpacity(0.35);
    if (m_painter && !m_pictureRect.isEmpty()) {
        if (m_picture.isNull() || m_picture.devicePixelRatio() != devicePixelRatioF())
            m_picture = m_painter(m_pictureRect.size(), devicePixelRatioF());
        p.drawPixmap(m_pictureRect.topLeft(), m_picture);
    }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace nivra
