// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/devanagariinput.h"
#include "input/boxedit.h"
#include "input/krutidevconvert.h"
#include "input/unicodepaste.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>

namespace {

using namespace boxedit;

constexpr char16_t kVirama = 0x094D;
constexpr char16_t kZeroWidthJoiner = 0x200D;
constexpr char16_t kZeroWidthNonJoiner = 0x200C;

// Kruti Dev spelling of Unicode text, as a paste would insert it.
QString spelt(const QString &unicode)
{
    return UnicodePaste::textForHindiBox(unicode);
}

// Whether the character at i belongs to the syllable before it: a sign, a
// joiner, or a consonant after a virama (a conjunct).
bool continuesSyllable(const QString &text, qsizetype i)
{
    const QChar ch = text.at(i);
    if (ch.isMark() || ch.unicode() == kZeroWidthJoiner || ch.unicode() == kZeroWidthNonJoiner)
        return true;
    if (i == 0)
        return false;
    const char16_t before = text.at(i - 1).unicode();
    return before == kVirama || before == kZeroWidthJoiner;
}

bool isWordBreak(QChar ch) { return ch.isSpace(); }

// What an input method commits is Unicode text: Devanagari, or the signs and
// digits typed between Hindi letters (a hyphen is "&" in Kruti Dev). Latin
// letters have no Kruti Dev code and go through the key rules as typed keys.
bool isUnicodeHindi(const QString &commit)
{
    if (ContainsDevanagari(commit))
        return true;
    return !commit.isEmpty() && std::none_of(commit.cbegin(), commit.cend(), [](QChar ch) { return ch.isLetter(); })
           && commit.trimmed() == commit;
}

// The box's text position `position` stands at in the Unicode of `kruti`.
int unicodePosition(const QString &kruti, int position)
{
    return int(KrutiDevToUnicode(kruti.left(position)).size());
}

} // namespace

DevanagariInput::DevanagariInput(QObject *parent) : QObject(parent) {}

DevanagariInput *DevanagariInput::install(QWidget *box)
{
    auto *input = new DevanagariInput(box);
    box->installEventFilter(input);
    box->setAttribute(Qt::WA_InputMethodEnabled);
    return input;
}

bool DevanagariInput::eventFilter(QObject *watched, QEvent *event)
{
    if (m_forwarding)
        return false;
    QWidget *box = boxOf(watched);
    if (!box || box != watched || !holdsKrutiDev(box))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(box, static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return handleInputMethod(box, static_cast<QInputMethodEvent *>(event));
    case QEvent::InputMethodQuery:
        return answerQuery(box, static_cast<QInputMethodQueryEvent *>(event));
    default:
        return false;
    }
}

bool DevanagariInput::handleKey(QWidget *box, QKeyEvent *event)
{
    const QString text = event->text();
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || !ContainsDevanagari(text))
        return false;
    if (!isReadOnly(box))
        insert(box, text);
    event->accept();
    return true;
}

bool DevanagariInput::handleInputMethod(QWidget *box, QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString preedit = event->preeditString();
    if (!m_preeditShown && !isUnicodeHindi(commit) && !ContainsDevanagari(preedit))
        return false;
    // A box that cannot be typed into takes none of it.
    if (isReadOnly(box)) {
        event->ignore();
        return true;
    }
    if (m_preeditShown && (!commit.isEmpty() || preedit.isEmpty())) {
        showPreedit(box, QString());
        m_preeditShown = false;
    }
    if (!commit.isEmpty()) {
        const int start = event->replacementStart();
        const int length = event->replacementLength();
        const int before = start < 0 ? -start : 0;
        const int after = start <= 0 ? qMax(0, length - before) : 0;
        if (isUnicodeHindi(commit)) {
            insert(box, commit, before, after);
        } else {
            // Latin text ending a Devanagari composition goes the usual way.
            QInputMethodEvent plain;
            plain.setCommitString(commit, start, length);
            QCoreApplication::sendEvent(box, &plain);
        }
    }
    if (!preedit.isEmpty())
        showPreedit(box, preedit);
    event->accept();
    return true;
}

void DevanagariInput::showPreedit(QWidget *box, const QString &unicode)
{
    const QString kruti = spelt(unicode);
    QList<QInputMethodEvent::Attribute> attributes;
    if (!kruti.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(kruti.size()), underlined);
    }
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(kruti.size()), 1);
    QInputMethodEvent shown(kruti, attributes);
    m_forwarding = true;
    QCoreApplication::sendEvent(box, &shown);
    m_forwarding = false;
    m_preeditShown = !kruti.isEmpty();
}

void DevanagariInput::insert(QWidget *box, const QString &unicode, int removeBefore, int removeAfter)
{
    const QString text = plainText(box);
    int selStart = 0, selEnd = 0;
    selectionRange(box, &selStart, &selEnd);

    // The word around the caret or selection, in the box and in Unicode.
    int wordStart, wordEnd;
    QString left, right;
    const bool continuing = selStart == selEnd && text == m_last.boxText && selStart == m_last.boxCaret;
    if (continuing) {
        wordStart = m_last.wordStart;
        wordEnd = wordStart + int(spelt(m_last.unicode).size());
        left = m_last.unicode.left(m_last.unicodeCaret);
        right = m_last.unicode.mid(m_last.unicodeCaret);
    } else {
        wordStart = selStart;
        while (wordStart > 0 && !isWordBreak(text.at(wordStart - 1)))
            --wordStart;
        wordEnd = selEnd;
        while (wordEnd < text.size() && !isWordBreak(text.at(wordEnd)))
            ++wordEnd;
        const QString word = KrutiDevToUnicode(text.mid(wordStart, wordEnd - wordStart));
        left = KrutiDevToUnicode(text.mid(wordStart, selStart - wordStart));
        right = KrutiDevToUnicode(text.mid(selEnd, wordEnd - selEnd));
        // A caret inside a syllable's pieces has no place of its own in
        // Unicode; the pieces read apart then differ from the word's.
        if (!word.startsWith(left) || !word.endsWith(right) || left.size() + right.size() > word.size()) {
            left = word.left(unicodePosition(text.mid(wordStart), selStart - wordStart));
            right = word.mid(left.size());
        }
    }
    left.chop(qMin<qsizetype>(removeBefore, left.size()));
    right.remove(0, qMin<qsizetype>(removeAfter, right.size()));

    const QString word = left + unicode + right;
    const QString kruti = spelt(word);

    // The caret goes after the syllable that took the insert, where the
    // Kruti Dev of what stands before it is a beginning of the word's.
    qsizetype end = left.size() + unicode.size();
    while (end < word.size() && continuesSyllable(word, end))
        ++end;
    QString before = spelt(word.left(end));
    if (!kruti.startsWith(before)) {
        end = word.size();
        before = kruti;
    }

    // Only what changed is replaced, so the rest of the box stays as it was.
    const QString old = text.mid(wordStart, wordEnd - wordStart);
    qsizetype same = 0;
    while (same < old.size() && same < kruti.size() && old.at(same) == kruti.at(same))
        ++same;
    qsizetype sameEnd = 0;
    while (sameEnd < old.size() - same && sameEnd < kruti.size() - same
           && old.at(old.size() - 1 - sameEnd) == kruti.at(kruti.size() - 1 - sameEnd))
        ++sameEnd;
    if (same != old.size() || same != kruti.size())
        replaceRange(box, wordStart + int(same), wordStart + int(old.size() - sameEnd),
                     kruti.mid(same, kruti.size() - same - sameEnd));
    const int caret = wordStart + int(before.size());
    setCursorPosition(box, caret);

    m_last.boxText = plainText(box);
    m_last.boxCaret = caret;
    m_last.wordStart = wordStart;
    m_last.unicode = word;
    m_last.unicodeCaret = int(end);
}

bool DevanagariInput::answerQuery(QWidget *box, QInputMethodQueryEvent *event)
{
    constexpr Qt::InputMethodQueries textQueries = Qt::ImCursorPosition | Qt::ImAnchorPosition | Qt::ImSurroundingText
                                                   | Qt::ImCurrentSelection | Qt::ImTextBeforeCursor | Qt::ImTextAfterCursor;
    const Qt::InputMethodQueries queries = event->queries();
    if (!(queries & textQueries))
        return false;
    // The box answers first, in Kruti Dev; the text parts are then given in
    // Unicode and the positions counted in it.
    static_cast<QObject *>(box)->event(event);
    const QString surrounding = box->inputMethodQuery(Qt::ImSurroundingText).toString();
    const auto textQuery = [&](Qt::InputMethodQuery query) {
        if (queries & query)
            event->setValue(query, KrutiDevToUnicode(event->value(query).toString()));
    };
    const auto positionQuery = [&](Qt::InputMethodQuery query) {
        if (queries & query)
            event->setValue(query, unicodePosition(surrounding, event->value(query).toInt()));
    };
    positionQuery(Qt::ImCursorPosition);
    positionQuery(Qt::ImAnchorPosition);
    textQuery(Qt::ImSurroundingText);
    textQuery(Qt::ImCurrentSelection);
    textQuery(Qt::ImTextBeforeCursor);
    textQuery(Qt::ImTextAfterCursor);
    return true;
}
