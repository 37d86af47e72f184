#include "input/unicodepaste.h"
#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"
#include "input/unicodecopy.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <memory>

namespace {

// The box an event is for: a multi-line box's viewport stands for the box.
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

// Moves the insertion point to a position inside the box (a drop or a
// middle-button click).
void placeCursor(QWidget *box, const QPoint &pos)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->setCursorPosition(edit->cursorPositionAt(pos));
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setTextCursor(edit->cursorForPosition(pos));
    else if (auto edit = qobject_cast<QTextEdit *>(box))
        edit->setTextCursor(edit->cursorForPosition(pos));
}

// Inserts at the cursor, replacing the selection, as one undo step.
void insertText(QWidget *box, const QString &text)
{
    if (auto edit = qobject_cast<QLineEdit *>(box))
        edit->insert(text);
    else if (auto edit = qobject_cast<QPlainTextEdit *>(box))
        edit->insertPlainText(text);
    else if (auto edit = qobject_cast<QTextEdit *>(box))
        edit->insertPlainText(text);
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

// The standard menus name their paste action only in newer Qt versions;
// older ones are recognised by the (translated) text they give it.
QAction *pasteAction(QMenu *menu)
{
    const QString lineEditText = QCoreApplication::translate("QLineEdit", "&Paste");
    const QString textEditText = QCoreApplication::translate("QWidgetTextControl", "&Paste");
    for (QAction *action : menu->actions()) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        if (action->objectName() == QLatin1String("edit-paste") || text == lineEditText
            || text == textEditText)
            return action;
    }
    return nullptr;
}

QString clipboardText(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode);
}

// Kruti Dev text copied from one of the program's own Hindi boxes, exactly
// as it was there; empty when the clipboard holds none.
QString copiedKrutiDev(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasFormat(UnicodeCopy::krutiDevMimeType()))
        return QString();
    return QString::fromUtf8(data->data(UnicodeCopy::krutiDevMimeType()));
}

} // namespace

UnicodePaste::UnicodePaste(QObject *parent, int options) : QObject(parent), m_options(options) {}

UnicodePaste *UnicodePaste::install(QWidget *box, int options)
{
    auto *paste = new UnicodePaste(box, options);
    box->installEventFilter(paste);
    // Multi-line boxes get mouse, menu and drop events on their viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        area->viewport()->installEventFilter(paste);
    return paste;
}

QString UnicodePaste::textForHindiBox(const QString &text)
{
    if (!ContainsDevanagari(text))
        return text;
    QString kruti = UnicodeToKrutiDev(text);
    kruti.removeIf([](QChar ch) { return !KrutiDevText::isKrutiDevChar(ch); });
    return kruti;
}

QString UnicodePaste::textForBox(const QString &text) const
{
    const QString converted = (m_options & ConvertDevanagari) ? textForHindiBox(text) : text;
    return (m_options & Trim) ? converted.trimmed() : converted;
}

void UnicodePaste::paste(QWidget *box, int clipboardMode) const
{
    const auto mode = QClipboard::Mode(clipboardMode);
    const QString kruti = (m_options & ConvertDevanagari) ? copiedKrutiDev(mode) : QString();
    insertText(box, kruti.isEmpty() ? textForBox(clipboardText(mode))
                                    : (m_options & Trim) ? kruti.trimmed() : kruti);
}

bool UnicodePaste::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *box = boxOf(watched);
    if (!box || isReadOnly(box))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
            && changes(clipboardText(QClipboard::Clipboard))) {
            paste(box, QClipboard::Clipboard);
            event->accept();
            return true;
        }
        return false;
    case QEvent::ContextMenu: {
        if (!changes(clipboardText(QClipboard::Clipboard)))
            return false;
        std::unique_ptr<QMenu> menu(standardMenu(box));
        if (!menu)
            return false;
        // The standard menu's own paste would insert the Unicode text.
        if (QAction *paste = pasteAction(menu.get())) {
            // Its receiver is the box or the box's text control, so every
            // receiver of triggered is dropped; the menu still closes on use.
            QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
            QPointer<QWidget> target(box);
            connect(paste, &QAction::triggered, box, [this, target] {
                if (target)
                    this->paste(target, QClipboard::Clipboard);
            });
        }
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection()
            || !changes(clipboardText(QClipboard::Selection)))
            return false;
        placeCursor(box, mouse->position().toPoint());
        paste(box, QClipboard::Selection);
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QMimeData *data = drop->mimeData();
        if (!data || !data->hasText() || !changes(data->text()))
            return false;
        placeCursor(box, drop->position().toPoint());
        insertText(box, textForBox(data->text()));
        drop->acceptProposedAction();
        box->setFocus(Qt::MouseFocusReason);
        return true;
    }
    default:
        return false;
    }
}
