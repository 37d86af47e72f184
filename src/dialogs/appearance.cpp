// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/appearance.h"

#include "shell/appfonts.h"

#include "dialogs/units.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace dialogs {

QFont namedFont(const QString &family, qreal points, bool bold, bool italic)
{
    QFont font(nivra::installedFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setBackground(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, bgrColour(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, bgrColour(bgr));
    palette.setColor(QPalette::Text, bgrColour(bgr));
    widget->setPalette(palette);
}

QLabel *makeLabel(const QString &objectName, const QString &text, const QFont &font,
                  quint32 textBgr, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    setTextColour(label, textBgr);
    return label;
}

QPushButton *makeButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setToolTip(caption);
    button->setFont(namedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, bgrColour(kButtonFace));
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace dialogs
