#include "dictwin/entrybox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace nivra {

QString entryText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *lines = qobject_cast<const QPlainTextEdit *>(box))
        return lines->toPlainText();
    return QString();
}

void setEntryText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        lines->setPlainText(text);
    caretToEnd(box);
}

void caretToEnd(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->deselect();
        line->setCursorPosition(int(line->text().size()));
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(box)) {
        QTextCursor end = lines->textCursor();
        end.movePosition(QTextCursor::End);
        lines->setTextCursor(end);
    }
}

} // namespace nivra
