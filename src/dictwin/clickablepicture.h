// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace nivra {

// A picture in the window's heading with a transparent hot area over it and
// a thin frame around that area; clicking anywhere on the area runs the
// command. The picture is drawn afresh for the screen's pixel ratio.
class ClickablePicture : public QWidget
{
    Q_OBJECT

public:
    using Painter = std::function<QPixmap(const QSize &logicalSize, qreal devicePixelRatio)>;

    // pictureRect is the picture's place inside this widget.
    ClickablePicture(const QRect &pictureRect, Painter painter, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect m_pictureRect;
    Painter m_painter;
    // Drawn once per pixel ratio: the window repaints its heading whenever
    // it changes height, and drawing the pictures' letters is not cheap.
    QPixmap m_picture;
};

} // namespace nivra
