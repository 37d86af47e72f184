// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace dialogs {

// The warm paper tone all dialogs share, and the face of their buttons.
inline constexpr quint32 kDialogBackground = 0x00C0E0FF;
inline constexpr quint32 kButtonFace = 0x0080C0FF;

// Each text names its own font family; where one is missing Qt picks a fallback.
QFont namedFont(const QString &family, qreal points, bool bold = false, bool italic = false);

void setBackground(QWidget *widget, quint32 bgr);
void setTextColour(QWidget *widget, quint32 bgr);

QLabel *makeLabel(const QString &objectName, const QString &text, const QFont &font,
                  quint32 textBgr, QWidget *parent);

// A dialog button: button face colour, bold small caption, tooltip repeating the caption.
QPushButton *makeButton(const QString &objectName, const QString &caption, QWidget *parent);

} // namespace dialogs
