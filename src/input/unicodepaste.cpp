// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/unicodepaste.h"
#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"
#include "input/boxedit.h"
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

using namespace boxedit;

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

void UnicodePaste::patchMenu(QMenu *menu, QWidget *box) const
{
    // The standard menu's own paste would insert the clipboard's text as it is.
    if (isReadOnly(box) || !changes(clipboardText(QClipboard::Clipboard)))
        return;
    replaceAction(standardAction(menu, "edit-paste"), box,
                  [this](QWidget *target) { paste(target, QClipboard::Clipboard); });
}

bool UnicodePaste::eventFilter(QObject *watched, QEvent *event)
{
    // A typed character is never a paste: this runs on every key of typing.
    if (event->type() == QEvent::KeyPress && boxedit::typesPlainCharacter(static_cast<QKeyEvent *>(event)))
        return false;
    QWidget *box = boxOf(watched);
    if (!box || isReadOnly(box) || !holdsKrutiDev(box))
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
        // A box that copies Hindi out builds the menu, paste included.
        if (box->findChild<UnicodeCopy *>(QString(), Qt::FindDirectChildrenOnly))
            return false;
        if (!changes(clipboardText(QClipboard::Clipboard)))
            return false;
        std::unique_ptr<QMenu> menu(standardMenu(box));
        if (!menu)
            return false;
        patchMenu(menu.get(), box);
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
