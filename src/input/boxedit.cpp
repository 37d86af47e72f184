// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/boxedit.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace boxedit {

QWidget *boxOf(QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget ? area : widget;
}

bool isReadOnly(const QWidget *box)
{
    if (auto edit = qobject_cast<const QLineEdit *>(box))
        return edit->isReadOnly();
    if (auto edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->isReadOnly();
    if (auto edit = qobject_cast<const QTextEdit *>(box))
        return edit->isReadOnly();
    return true;
}

void placeCursor(QWidget *box, const QPoint &pos)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->setCursorPosition(edit->cursorPositionAt(pos));
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setTextCursor(edit->cursorForPosition(pos));
    else if (auto edit = qobject_cast<QTextEdit *>(box))
        edit->setTextCursor(edit->cursorForPosition(pos));
}

void insertText(QWidget *box, const QString &text)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->insert(text);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->insertPlainText(text);
    else if (auto edit = qobject_cast<QTextEdit *>(box))
        edit->insertPlainText(text);
}

QString selectedText(const QWidget *box)
{
    QString text;
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->selectedText();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(box))
        text = edit->textCursor().selectedText();
    else if (auto *edit = qobject_cast<const QTextEdit *>(box))
        text = edit->textCursor().selectedText();
    // A text cursor marks line ends with the paragraph separator.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString plainText(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->toPlainText();
    if (auto *edit = qobject_cast<const QTextEdit *>(box))
        return edit->toPlainText();
    return QString();
}

namespace {
QTextCursor textCursorOf(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->textCursor();
    if (auto *edit = qobject_cast<const QTextEdit *>(box))
        return edit->textCursor();
    return QTextCursor();
}

QTextDocument *documentOf(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->document();
    if (auto *edit = qobject_cast<const QTextEdit *>(box))
        return edit->document();
    return nullptr;
}

void setTextCursorOf(QWidget *box, const QTextCursor &cursor)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setTextCursor(cursor);
    else if (auto *edit = qobject_cast<QTextEdit *>(box))
        edit->setTextCursor(cursor);
}
} // namespace

void selectionRange(const QWidget *box, int *start, int *end)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box)) {
        if (edit->hasSelectedText()) {
            *start = edit->selectionStart();
            *end = edit->selectionEnd();
        } else {
            *start = *end = edit->cursorPosition();
        }
        return;
    }
    const QTextCursor cursor = textCursorOf(box);
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
}

void setCursorPosition(QWidget *box, int position)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->setCursorPosition(position);
        return;
    }
    if (QTextDocument *document = documentOf(box)) {
        QTextCursor cursor(document);
        cursor.setPosition(qBound(0, position, document->characterCount() - 1));
        setTextCursorOf(box, cursor);
    }
}

void replaceRange(QWidget *box, int from, int to, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->setSelection(from, to - from);
        edit->insert(text);
        return;
    }
    if (QTextDocument *document = documentOf(box)) {
        QTextCursor cursor(document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(text);
        setTextCursorOf(box, cursor);
    }
}

void removeSelection(QWidget *box)
{
    if (isReadOnly(box))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->insert(QString());
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        edit->textCursor().removeSelectedText();
    else if (auto *edit = qobject_cast<QTextEdit *>(box))
        edit->textCursor().removeSelectedText();
}

QMenu *standardMenu(QWidget *box)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        return edit->createStandardContextMenu();
    if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->createStandardContextMenu();
    if (auto edit = qobject_cast<QTextEdit *>(box))
        return edit->createStandardContextMenu();
    return nullptr;
}

QAction *standardAction(QMenu *menu, const char *name)
{
    static const struct {
        const char *name;
        const char *text;
    } texts[] = {{"edit-copy", "&Copy"}, {"edit-cut", "Cu&t"}, {"edit-paste", "&Paste"}};
    QString lineEditText, textEditText;
    for (const auto &t : texts) {
        if (qstrcmp(t.name, name) == 0) {
            lineEditText = QCoreApplication::translate("QLineEdit", t.text);
            textEditText = QCoreApplication::translate("QWidgetTextControl", t.text);
        }
    }
    for (QAction *action : menu->actions()) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        if (action->objectName() == QLatin1String(name) || (!text.isEmpty() && (text == lineEditText || text == textEditText)))
            return action;
    }
    return nullptr;
}

void replaceAction(QAction *action, QWidget *box, const std::function<void(QWidget *)> &run)
{
    if (!action)
        return;
    // Its receiver is the box or the box's text control, so every receiver
    // of triggered is dropped; the menu still closes on use.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QPointer<QWidget> target(box);
    QObject::connect(action, &QAction::triggered, box, [target, run] {
        if (target)
            run(target);
    });
}

bool typesPlainCharacter(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return text.size() == 1 && text.at(0).isPrint();
}

namespace {
const char kPlainText[] = "nivraPlainText";
}

void setHoldsKrutiDev(QWidget *box, bool holds)
{
    box->setProperty(kPlainText, holds ? QVariant() : QVariant(true));
}

bool holdsKrutiDev(const QWidget *box)
{
    return !box->property(kPlainText).toBool();
}

} // namespace boxedit
