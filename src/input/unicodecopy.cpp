// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/unicodecopy.h"

#include "input/boxedit.h"
#include "input/krutidevconvert.h"
#include "input/unicodepaste.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <memory>

using namespace boxedit;

namespace {

// Copies the box's selection out, and for a cut removes it.
void copyOut(QWidget *box, bool cut)
{
    const QString kruti = selectedText(box);
    if (kruti.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(UnicodeCopy::mimeDataFor(kruti));
    if (cut)
        removeSelection(box);
}

} // namespace

UnicodeCopy::UnicodeCopy(QObject *parent) : QObject(parent) {}

QString UnicodeCopy::krutiDevMimeType()
{
    return QStringLiteral("application/x-nivra-krutidev");
}

// Under X11 a selection is offered to other programs as it is made (the
// primary selection, pasted with the middle button); the box's own offer of
// the Kruti Dev text is replaced, once it has been made, by the Devanagari.
void UnicodeCopy::offerSelection(QWidget *box)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (!holdsKrutiDev(box))
        return;
    const QString kruti = selectedText(box);
    if (!kruti.isEmpty())
        clipboard->setMimeData(mimeDataFor(kruti), QClipboard::Selection);
}

UnicodeCopy *UnicodeCopy::install(QWidget *box)
{
    auto *copy = new UnicodeCopy(box);
    box->installEventFilter(copy);
    const auto offer = [copy, box] { copy->offerSelection(box); };
    if (auto *line = qobject_cast<QLineEdit *>(box))
        connect(line, &QLineEdit::selectionChanged, copy, offer, Qt::QueuedConnection);
    else if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        connect(lines, &QPlainTextEdit::selectionChanged, copy, offer, Qt::QueuedConnection);
    // Multi-line boxes get menu events on their viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        area->viewport()->installEventFilter(copy);
    return copy;
}

QMimeData *UnicodeCopy::mimeDataFor(const QString &kruti)
{
    auto *data = new QMimeData;
    data->setText(KrutiDevToUnicode(kruti));
    data->setData(krutiDevMimeType(), kruti.toUtf8());
    return data;
}

// A press inside a multi-line box's selection may start a drag; the box's
// own drag would carry the Kruti Dev codes, so this one runs instead.
bool UnicodeCopy::dragEvent(QWidget *box, QEvent *event)
{
    auto *edit = qobject_cast<QPlainTextEdit *>(box);
    if (!edit)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressedAt = QPoint(-1, -1);
        const QTextCursor selection = edit->textCursor();
        const int at = edit->cursorForPosition(mouse->position().toPoint()).position();
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier && selection.hasSelection()
            && at >= selection.selectionStart() && at < selection.selectionEnd())
            m_pressedAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressedAt.x() < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if ((mouse->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_pressedAt = QPoint(-1, -1);
        QPointer<QDrag> drag = new QDrag(box);
        drag->setMimeData(mimeDataFor(selectedText(box)));
        drag->exec(Qt::CopyAction, Qt::CopyAction);
        if (drag)
            drag->deleteLater();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedAt = QPoint(-1, -1);
        return false;
    default:
        return false;
    }
}

bool UnicodeCopy::eventFilter(QObject *watched, QEvent *event)
{
    // A typed character is never a copy or a cut: this runs on every key of typing.
    if (event->type() == QEvent::KeyPress && boxedit::typesPlainCharacter(static_cast<QKeyEvent *>(event)))
        return false;
    QWidget *box = boxOf(watched);
    if (!box || !holdsKrutiDev(box))
        return false;
    if (watched != box && dragEvent(box, event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool cut = key->matches(QKeySequence::Cut);
        if ((!cut && !key->matches(QKeySequence::Copy)) || selectedText(box).isEmpty())
            return false;
        copyOut(box, cut);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        std::unique_ptr<QMenu> menu(standardMenu(box));
        if (!menu)
            return false;
        replaceAction(standardAction(menu.get(), "edit-copy"), box, [](QWidget *target) { copyOut(target, false); });
        replaceAction(standardAction(menu.get(), "edit-cut"), box, [](QWidget *target) { copyOut(target, true); });
        if (const auto *paste = box->findChild<UnicodePaste *>(QString(), Qt::FindDirectChildrenOnly))
            paste->patchMenu(menu.get(), box);
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return false;
}
