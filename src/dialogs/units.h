#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QWidget;

namespace dialogs {

// Window and control geometry is laid out in twips (1/1440 inch) so the
// dialogs keep their proportions on any screen; the pixel size follows the
// logical DPI of the screen the widget is on (15 twips per pixel at 96 DPI).
int twipsToPixelsX(const QWidget *widget, int twips);
int twipsToPixelsY(const QWidget *widget, int twips);
QSize twipsSize(const QWidget *widget, int width, int height);
QRect twipsRect(const QWidget *widget, int left, int top, int width, int height);

// Colours are given as &HBBGGRR values: blue in the high byte, red in the low.
QColor bgrColour(quint32 bgr);

} // namespace dialogs
