// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the key routines as the boxes use them: random sequences of key
// presses, editing keys and input-method commits, in every input mode and
// under every key rule, into a one-line or a multi-line box with a random
// starting text, caret and selection.
//
// Each event goes to a box with the key translator and to a plain twin box
// without one; the twin gets what the rule says the box is to receive (the
// replaced character, or nothing). After every event both boxes must hold
// the same text, caret, selection and undo/redo state. Besides:
//  - a routine answers 0, the code itself, or (phonetic layout) a font code;
//  - a number box that holds a '.' never gets a second one from a typed
//    character (undo and paste may bring one back).
#include "input/keyrule.h"
#include "input/keytranslator.h"
#include "input/krutidevtext.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

InputMode g_mode = InputMode::None;

struct BoxState
{
    QString text;
    int cursor = 0;
    QString selected;
    bool undo = false;
    bool redo = false;
    bool operator==(const BoxState &o) const
    {
        return text == o.text && cursor == o.cursor && selected == o.selected && undo == o.undo
               && redo == o.redo;
    }
};

QString codesOf(const QString &text)
{
    QString out;
    for (QChar ch : text)
        out += QString::asprintf("%04X ", ch.unicode());
    return out;
}

BoxState stateOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return {line->text(), line->cursorPosition(), line->selectedText(), line->isUndoAvailable(),
                line->isRedoAvailable()};
    auto *edit = static_cast<QPlainTextEdit *>(box);
    const QTextCursor cursor = edit->textCursor();
    return {edit->toPlainText(), cursor.position(), cursor.selectedText(),
            edit->document()->isUndoAvailable(), edit->document()->isRedoAvailable()};
}

[[noreturn]] void fail(const char *what, const QString &event, QWidget *box, QWidget *twin)
{
    const BoxState a = stateOf(box), b = stateOf(twin);
    std::fprintf(stderr,
                 "%s\n  after %s (mode %d)\n  box:  [%s] caret %d selected [%s] undo %d redo %d\n"
                 "  twin: [%s] caret %d selected [%s] undo %d redo %d\n",
                 what, qPrintable(event), int(g_mode), qPrintable(codesOf(a.text)), a.cursor,
                 qPrintable(codesOf(a.selected)), a.undo, a.redo, qPrintable(codesOf(b.text)),
                 b.cursor, qPrintable(codesOf(b.selected)), b.undo, b.redo);
    std::abort();
}

// One key press: Qt's events cannot be copied, so keys travel as this.
struct Key
{
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
};

// A character key as the platform delivers it: control codes with their
// key and Ctrl held, letters and ASCII marks with their key code.
Key characterKey(QChar ch)
{
    const char16_t u = ch.unicode();
    switch (u) {
    case 8: return {Qt::Key_Backspace, Qt::NoModifier, QString(ch)};
    case 9: return {Qt::Key_Tab, Qt::NoModifier, QString(ch)};
    case 13: return {Qt::Key_Return, Qt::NoModifier, QString(ch)};
    case 27: return {Qt::Key_Escape, Qt::NoModifier, QString(ch)};
    case 127: return {Qt::Key_Delete, Qt::NoModifier, QString(ch)};
    default: break;
    }
    if (u >= 1 && u <= 26)
        return {Qt::Key_A + u - 1, Qt::ControlModifier, QString(ch)};
    if (u >= 'a' && u <= 'z')
        return {Qt::Key_A + u - 'a', Qt::NoModifier, QString(ch)};
    if (u >= 'A' && u <= 'Z')
        return {u, Qt::ShiftModifier, QString(ch)};
    if (u >= 32 && u < 127)
        return {u, Qt::NoModifier, QString(ch)};
    return {Qt::Key_unknown, Qt::NoModifier, QString(ch)};
}

// The editing keys and commands a user presses between characters.
Key editingKey(uint8_t which)
{
    struct Fixed { int key; Qt::KeyboardModifiers mods; const char16_t *text; };
    static const Fixed keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, u"\b"},
        {Qt::Key_Delete, Qt::NoModifier, u"\x7f"},
        {Qt::Key_Left, Qt::NoModifier, u""},
        {Qt::Key_Right, Qt::NoModifier, u""},
        {Qt::Key_Home, Qt::NoModifier, u""},
        {Qt::Key_End, Qt::NoModifier, u""},
        {Qt::Key_Left, Qt::ShiftModifier, u""},
        {Qt::Key_Right, Qt::ShiftModifier, u""},
        {Qt::Key_Left, Qt::ControlModifier, u""},
        {Qt::Key_Backspace, Qt::ControlModifier, u""},
        {Qt::Key_A, Qt::ControlModifier, u"\x01"},
        {Qt::Key_Z, Qt::ControlModifier, u"\x1a"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"\x1a"},
        {Qt::Key_C, Qt::ControlModifier, u"\x03"},
        {Qt::Key_X, Qt::ControlModifier, u"\x18"},
        {Qt::Key_V, Qt::ControlModifier, u"\x16"},
        {Qt::Key_Return, Qt::NoModifier, u"\r"},
        {Qt::Key_Tab, Qt::NoModifier, u"\t"},
        {Qt::Key_Space, Qt::NoModifier, u" "},
    };
    const Fixed &k = keys[which % std::size(keys)];
    return {k.key, k.mods, QString::fromUtf16(k.text)};
}

// What the rule hands the box for one character (empty: swallowed), read
// against the box's text as it is now.
QString ruled(KeyRule rule, QWidget *twin, QChar ch)
{
    const int code = KeyTranslator::keyCodeFor(ch);
    const int result = ApplyKeyRule(rule, g_mode, twin, code);
    const bool filter = rule != KeyRule::Mode || g_mode == InputMode::Devanagari;
    const bool phonetic = rule == KeyRule::Mode && g_mode == InputMode::Phonetic;
    if ((rule == KeyRule::Unprocessed || (rule == KeyRule::Mode && g_mode == InputMode::None))
        && result != code) {
        std::fprintf(stderr, "a box without a filter got %d for code %d\n", result, code);
        std::abort();
    }
    if (filter && result != 0 && result != code) {
        std::fprintf(stderr, "a filter answered %d for code %d\n", result, code);
        std::abort();
    }
    if (phonetic && (result < 0 || result > 255)) {
        std::fprintf(stderr, "the phonetic layout answered %d for code %d\n", result, code);
        std::abort();
    }
    // A code the rule keeps stays as typed (NUL too, whose code is 0).
    if (result == code)
        return QString(ch);
    if (result == 0)
        return QString();
    return QString(KrutiDevText::charForCode(quint8(result)));
}

// Whether the translator treats the key as a character key (keytranslator.h):
// it has text, is not Tab or Delete, and is not a Ctrl command.
bool isCharacterKey(const Key &k)
{
    if (k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab || k.key == Qt::Key_Delete || k.text.isEmpty())
        return false;
    return !(k.mods.testFlag(Qt::ControlModifier) && k.text.at(0).unicode() < 0x20);
}

QString describe(const Key &k)
{
    return QStringLiteral("key %1 mods %2 text [%3]")
        .arg(k.key, 0, 16)
        .arg(int(k.mods), 0, 16)
        .arg(codesOf(k.text));
}

void press(QWidget *box, QWidget *twin, KeyRule rule, const Key &k)
{
    if (k.text.contains(QChar(0)))
        return;
    const BoxState before = stateOf(box);
    QKeyEvent toBox(QEvent::KeyPress, k.key, k.mods, k.text);
    QCoreApplication::sendEvent(box, &toBox);

    QString out = k.text;
    if (isCharacterKey(k)) {
        out.clear();
        for (QChar ch : k.text)
            out += ruled(rule, twin, ch);
    }
    if (!isCharacterKey(k) || !out.isEmpty()) {
        QKeyEvent toTwin(QEvent::KeyPress, k.key, k.mods, out, false, ushort(qMax(1, int(out.size()))));
        QCoreApplication::sendEvent(twin, &toTwin);
    }
    const QString what = describe(k);
    if (!(stateOf(box) == stateOf(twin)))
        fail("the box and its twin differ", what, box, twin);
    const bool number = rule == KeyRule::Number || rule == KeyRule::EnglishThenNumber;
    if (number && isCharacterKey(k) && before.text.contains(QLatin1Char('.'))
        && stateOf(box).text.count(QLatin1Char('.')) > before.text.count(QLatin1Char('.')))
        fail("a key gave a number box a second '.'", what, box, twin);
}

void commit(QWidget *box, QWidget *twin, KeyRule rule, const QString &given)
{
    QString text = given;
    text.remove(QChar(0));
    QString out;
    for (QChar ch : text)
        out += ruled(rule, twin, ch);
    QInputMethodEvent toBox;
    toBox.setCommitString(text);
    QCoreApplication::sendEvent(box, &toBox);
    QInputMethodEvent toTwin;
    toTwin.setCommitString(out);
    QCoreApplication::sendEvent(twin, &toTwin);
    if (!(stateOf(box) == stateOf(twin)))
        fail("the box and its twin differ", QStringLiteral("commit [%1]").arg(codesOf(text)), box, twin);
}

// NUL never enters the boxes: a plain QLineEdit holding one reads memory it
// never wrote when its undo history is replayed (Qt's fault, not the key
// rules'), so the box and its twin would differ for no fault of ours.
void reset(QWidget *box, const QString &given, int cursor, int anchor)
{
    QString text = given;
    text.remove(QChar(0));
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        const int size = int(line->text().size());
        line->setCursorPosition(anchor % (size + 1));
        line->cursorForward(true, cursor % (size + 1) - anchor % (size + 1));
        return;
    }
    auto *edit = static_cast<QPlainTextEdit *>(box);
    edit->setPlainText(text);
    const int size = int(edit->toPlainText().size());
    QTextCursor c(edit->document());
    c.setPosition(anchor % (size + 1));
    c.setPosition(cursor % (size + 1), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// Reads the input front to back, as 0 once it runs out, so that seeds can
// be written by hand: a header, then the keys (see LLVMFuzzerTestOneInput).
class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t next() { return atEnd() ? 0 : m_data[m_at++]; }
    uint16_t next16() { const uint16_t high = next(); return uint16_t(high << 8 | next()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

struct Boxes
{
    QLineEdit line, lineTwin;
    QPlainTextEdit multi, multiTwin;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept until the process ends, never destroyed: Qt's objects do not
    // survive destruction among the exit handlers.
    new QApplication(*argc, *argv);
    return 0;
}

// The input: rule, mode, box (even: one line, odd: multi-line), length of
// the starting text and its UTF-8 bytes, selection anchor, caret; then one
// event per byte:
//   0x00-0x7F  that ASCII character typed (Ctrl+letter for control codes)
//   0x80-0x8F  the next byte typed as a Kruti Dev code
//   0x90-0x9F  the next two bytes typed as one UTF-16 character
//   0xA0-0xDF  an editing key or command (editingKey)
//   0xE0-0xEF  an input-method commit of the next (low two bits + 1) codes
//   0xF0-0xFF  the user switches to input mode (byte % 3)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Boxes &boxes = *new Boxes;
    Reader in(data, size);

    const auto rule = KeyRule(in.next() % 5);
    g_mode = InputMode(in.next() % 3);
    const bool multiLine = in.next() % 2;
    QWidget *box = multiLine ? static_cast<QWidget *>(&boxes.multi) : &boxes.line;
    QWidget *twin = multiLine ? static_cast<QWidget *>(&boxes.multiTwin) : &boxes.lineTwin;

    QByteArray startBytes;
    for (int n = in.next() % 48; n > 0; --n)
        startBytes += char(in.next());
    const QString start = QString::fromUtf8(startBytes);
    const int anchor = in.next(), cursor = in.next();
    QGuiApplication::clipboard()->clear();
    reset(box, start, cursor, anchor);
    reset(twin, start, cursor, anchor);

    const std::unique_ptr<KeyTranslator> translator(new KeyTranslator(rule, [] { return g_mode; }));
    box->installEventFilter(translator.get());

    for (int n = 0; n < 400 && !in.atEnd(); ++n) {
        const uint8_t op = in.next();
        if (op < 0x80) {
            press(box, twin, rule, characterKey(QChar(op)));
        } else if (op < 0x90) {
            press(box, twin, rule, characterKey(KrutiDevText::charForCode(in.next())));
        } else if (op < 0xA0) {
            press(box, twin, rule, characterKey(QChar(in.next16())));
        } else if (op < 0xE0) {
            press(box, twin, rule, editingKey(op - 0xA0));
        } else if (op < 0xF0) {
            QString text;
            for (int i = (op & 3) + 1; i > 0; --i)
                text += KrutiDevText::charForCode(in.next());
            commit(box, twin, rule, text);
        } else {
            g_mode = InputMode(op % 3);
        }
    }
    return 0;
}
