#include "dialogs/units.h"

#include <QWidget>
#include <QtMath>

namespace dialogs {

namespace {
constexpr double kTwipsPerInch = 1440.0;

int toPixels(int twips, int dpi)
{
    return qRound(twips * dpi / kTwipsPerInch);
}
} // namespace

int twipsToPixelsX(const QWidget *widget, int twips)
{
    return toPixels(twips, widget->logicalDpiX());
}

int twipsToPixelsY(const QWidget *widget, int twips)
{
    return toPixels(twips, widget->logicalDpiY());
}

QSize twipsSize(const QWidget *widget, int width, int height)
{
    return QSize(twipsToPixelsX(widget, width), twipsToPixelsY(widget, height));
}

QRect twipsRect(const QWidget *widget, int left, int top, int width, int height)
{
    return QRect(twipsToPixelsX(widget, left), twipsToPixelsY(widget, top),
                 twipsToPixelsX(widget, width), twipsToPixelsY(widget, height));
}

QColor bgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace dialogs
