// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keytranslator.h"
#include "input/krutidevtext.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr int kBeyondBytes = 0x10000;

// Control combinations arrive as letters on some platforms; the handlers
// expect the control code (Ctrl+C is 3), as the character key delivers it.
QString keyText(const QKeyEvent *event)
{
    const QString text = event->text();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z
        && (text.isEmpty() || text.at(0).isLetter()))
        return QString(QChar(char16_t(event->key() - Qt::Key_A + 1)));
    return text;
}

} // namespace

KeyTranslator::KeyTranslator(KeyRule rule, ModeSource mode, QObject *parent)
    : QObject(parent), m_rule(rule), m_mode(std::move(mode))
{
}

KeyTranslator *KeyTranslator::install(QWidget *box, KeyRule rule, ModeSource mode)
{
    auto *translator = new KeyTranslator(rule, std::move(mode), box);
    box->installEventFilter(translator);
    return translator;
}

KeyTranslator *KeyTranslator::installForBox(QWidget *box, QStringView window, ModeSource mode)
{
    const std::optional<KeyRule> rule = KeyRuleFor(window, box->objectName());
    if (!rule || *rule == KeyRule::Unprocessed)
        return nullptr;
    return install(box, *rule, std::move(mode));
}

int KeyTranslator::keyCodeFor(QChar ch)
{
    const int code = KrutiDevText::codeForChar(ch);
    return code >= 0 ? code : kBeyondBytes + ch.unicode();
}

bool KeyTranslator::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || m_forwarding)
        return false;
    if (event->type() == QEvent::KeyPress)
        return translateKey(box, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::InputMethod)
        translateCommit(box, static_cast<QInputMethodEvent *>(event));
    return false;
}

QString KeyTranslator::translated(QWidget *box, const QString &text) const
{
    const InputMode mode = m_mode ? m_mode() : InputMode::None;
    QString out;
    for (QChar ch : text) {
        const int code = keyCodeFor(ch);
        const int result = ApplyKeyRule(m_rule, mode, box, code);
        if (result == code)
            out += ch;
        else if (result > 0 && result < 256)
            out += KrutiDevText::charForCode(quint8(result));
    }
    return out;
}

bool KeyTranslator::translateKey(QWidget *box, QKeyEvent *event)
{
    // Tab moves the focus and Delete edits; neither is a character key,
    // even where the platform attaches a control character to it.
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return false;
    const QString text = keyText(event);
    if (text.isEmpty())
        return false;
    // Ctrl with a letter is a command of the box (select all, copy, paste,
    // undo), whatever control character the platform attaches to it.
    if ((event->modifiers() & Qt::ControlModifier) && text.at(0).unicode() < 0x20)
        return false;
    const QString out = translated(box, text);
    if (out == text)
        return false;
    if (out.isEmpty()) {
        event->accept();
        return true;
    }
    // The box gets a key event of its own carrying the replaced character,
    // so undo, selection and the list's typing all behave as for a typed key.
    QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), out,
                       event->isAutoRepeat(), ushort(out.size()));
    m_forwarding = true;
    QCoreApplication::sendEvent(box, &replaced);
    m_forwarding = false;
    event->setAccepted(replaced.isAccepted());
    return true;
}

void KeyTranslator::translateCommit(QWidget *box, QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty())
        return;
    const QString out = translated(box, commit);
    if (out != commit)
        event->setCommitString(out, event->replacementStart(), event->replacementLength());
}
