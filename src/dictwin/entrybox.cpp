// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/entrybox.h"

#include "input/boxedit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace nivra {

QString entryText(const QWidget *box) { return boxedit::plainText(box); }

void setEntryText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        lines->setPlainText(text);
    caretToEnd(box);
}

void caretToEnd(QWidget *box) { boxedit::setCursorPosition(box, int(entryText(box).size())); }

} // namespace nivra
