// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace nivra {

// The application style, drawing the two elements that repaint on every
// typed character (a text box's panel and a scroll bar) from pictures it
// keeps, instead of drawing their antialiased shapes afresh each time. A
// picture is made once per look (size, state, palette, scroll position,
// pixel density) by the underlying style itself, so nothing looks different.
class CachingStyle : public QProxyStyle
{
public:
    CachingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // A window looks the same whether it is active or not, as the
    // dictionary's windows always have. So the colours of an inactive window
    // are those of an active one, and a window that gains or loses the
    // activation has nothing to repaint.
    QPalette standardPalette() const override;
    // Icons the windows are given but almost never show are made when first
    // drawn (see lazyIcon).
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
};

// Makes CachingStyle, over the platform's default style, the application's.
void installApplicationStyle();

} // namespace nivra
