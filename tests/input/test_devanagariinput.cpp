// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/devanagariinput.h"
#include "input/keytranslator.h"
#include "input/krutidevconvert.h"
#include "input/unicodepaste.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// What a paste of the whole word puts in a Hindi box.
QString spelt(const QString &unicode) { return UnicodePaste::textForHindiBox(unicode); }

// Splits a word into the code points an input method commits one by one.
QStringList codePoints(const QString &word)
{
    QStringList points;
    for (QChar ch : word)
        points << QString(ch);
    return points;
}

void commit(QWidget *box, const QString &text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(box, &event);
}

void preedit(QWidget *box, const QString &text)
{
    QInputMethodEvent event(text, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(text.size()), 1)});
    QCoreApplication::sendEvent(box, &event);
}

// A key of a Devanagari keyboard layout: the key event carries the letter.
void devanagariKey(QWidget *box, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &release);
}

// The input method events that reach the box itself, after the filters.
class Seen : public QObject {
public:
    QStringList preedits;
    QStringList commits;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            auto *im = static_cast<QInputMethodEvent *>(event);
            preedits << im->preeditString();
            commits << im->commitString();
        }
        return false;
    }
};

std::unique_ptr<QWidget> makeBox(const QString &kind)
{
    std::unique_ptr<QWidget> box;
    if (kind == QLatin1String("line"))
        box = std::make_unique<QLineEdit>();
    else
        box = std::make_unique<QPlainTextEdit>();
    // As in the windows: the key rules first, the Devanagari filter after.
    KeyTranslator::install(box.get(), KeyRule::Mode, [] { return InputMode::None; });
    DevanagariInput::install(box.get());
    return box;
}

QString boxText(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    return static_cast<const QPlainTextEdit *>(box)->toPlainText();
}

int boxCaret(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->cursorPosition();
    return static_cast<const QPlainTextEdit *>(box)->textCursor().position();
}

} // namespace

class TestDevanagariInput : public QObject {
    Q_OBJECT
private slots:
    // Typed letter by letter, through an input method or a Devanagari
    // layout, into either kind of box, a word ends as its paste would.
    void letterByLetter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("word");
        const QStringList words{
            QStringLiteral("किताब"),   // i-sign before its consonant
            QStringLiteral("क्षमा"),    // a conjunct with its own glyph
            QStringLiteral("धर्म"),     // reph after its syllable
            QStringLiteral("प्रेम"),    // ra below
            QStringLiteral("हिन्दी"),   // half form under the i-sign
            QStringLiteral("विद्यार्थी"), // i-sign, conjunct and reph
            QStringLiteral("श्री"),
            QStringLiteral("कर्तव्य"),
            QStringLiteral("राम श्याम"), // two words
        };
        // An input method commits the signs between letters as Unicode too
        // (the hyphen is "&" in Kruti Dev); on a keyboard they are Latin keys.
        const QStringList committedOnly{QStringLiteral("जोड़-सा"), QStringLiteral("१२ किलो")};
        for (const char *kind : {"line", "plain"}) {
            for (const char *route : {"commit", "key"}) {
                for (const QString &word : words)
                    QTest::addRow("%s %s %s", kind, route, qPrintable(word)) << kind << route << word;
            }
            for (const QString &word : committedOnly)
                QTest::addRow("%s commit %s", kind, qPrintable(word)) << kind << "commit" << word;
        }
    }
    void letterByLetter()
    {
        QFETCH(QString, kind);
        QFETCH(QString, route);
        QFETCH(QString, word);
        auto box = makeBox(kind);
        for (const QString &letter : codePoints(word)) {
            if (route == QLatin1String("commit"))
                commit(box.get(), letter);
            else
                devanagariKey(box.get(), letter);
        }
        QCOMPARE(boxText(box.get()), spelt(word));
        QCOMPARE(boxCaret(box.get()), int(spelt(word).size()));
    }

    // A whole word committed at once, into the middle of a word or over a
    // selection, lands at the caret's place in Unicode.
    void atTheCaret_data()
    {
        QTest::addColumn<QString>("before");     // Unicode in the box
        QTest::addColumn<QString>("selected");   // Unicode before the selection, the selection
        QTest::addColumn<int>("selectedLength"); // Unicode characters selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("i-sign after the first consonant")
            << QStringLiteral("कताब") << QStringLiteral("क") << 0 << QStringLiteral("ि") << QStringLiteral("किताब");
        QTest::newRow("letter at the start")
            << QStringLiteral("मल") << QString() << 0 << QStringLiteral("क") << QStringLiteral("कमल");
        QTest::newRow("virama makes a conjunct with the letter after")
            << QStringLiteral("कषा") << QStringLiteral("क") << 0 << QStringLiteral("्") << QStringLiteral("क्षा");
        QTest::newRow("selection replaced")
            << QStringLiteral("राम श्याम") << QString() << 3 << QStringLiteral("सीता")
            << QStringLiteral("सीता श्याम");
        QTest::newRow("second word untouched")
            << QStringLiteral("राम श्याम") << QStringLiteral("राम") << 0 << QStringLiteral("जी")
            << QStringLiteral("रामजी श्याम");
    }
    void atTheCaret()
    {
        QFETCH(QString, before);
        QFETCH(QString, selected);
        QFETCH(int, selectedLength);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        auto box = makeBox(QStringLiteral("line"));
        auto *edit = static_cast<QLineEdit *>(box.get());
        edit->setText(spelt(before));
        const int start = int(spelt(selected).size());
        const int length = int(spelt(before.mid(selected.size(), selectedLength)).size());
        edit->setSelection(start, length);
        QSignalSpy edited(edit, &QLineEdit::textEdited);
        commit(edit, typed);
        QCOMPARE(edit->text(), spelt(after));
        QVERIFY(!edited.isEmpty());
        // The caret stands after the syllable that took the letters.
        const QString done = KrutiDevToUnicode(edit->text().left(edit->cursorPosition()));
        QVERIFY2(done.startsWith(selected + typed), qPrintable(done));
        QVERIFY(!after.mid(done.size()).startsWith(QChar(0x094D)));
    }

    // What is composed shows in the box in Kruti Dev, never as Devanagari,
    // and is gone when the input method commits.
    void preeditShownInKrutiDev()
    {
        auto box = std::make_unique<QLineEdit>();
        Seen seen;
        box->installEventFilter(&seen);
        DevanagariInput::install(box.get());
        box->setText(spelt(QStringLiteral("राम ")));
        box->end(false);
        preedit(box.get(), QStringLiteral("क"));
        preedit(box.get(), QStringLiteral("कि"));
        QCOMPARE(seen.preedits, (QStringList{spelt(QStringLiteral("क")), spelt(QStringLiteral("कि"))}));
        QCOMPARE(box->text(), spelt(QStringLiteral("राम ")));
        seen.preedits.clear();
        commit(box.get(), QStringLiteral("कि"));
        QCOMPARE(box->text(), spelt(QStringLiteral("राम कि")));
        QVERIFY(!seen.preedits.isEmpty());
        QVERIFY(seen.preedits.last().isEmpty());
        for (const QString &text : seen.preedits + seen.commits)
            QVERIFY2(!ContainsDevanagari(text), qPrintable(text));
    }

    // An input method that replaces what it committed before (a
    // transliterating one does) counts in Unicode characters.
    void replacementCountsUnicode()
    {
        auto box = makeBox(QStringLiteral("line"));
        auto *edit = static_cast<QLineEdit *>(box.get());
        commit(edit, QStringLiteral("कि"));
        commit(edit, QStringLiteral("किताब"), -2, 2);
        QCOMPARE(edit->text(), spelt(QStringLiteral("किताब")));
    }

    // The input method reads the text around the caret in Unicode.
    void queriesAnsweredInUnicode()
    {
        auto box = makeBox(QStringLiteral("line"));
        auto *edit = static_cast<QLineEdit *>(box.get());
        edit->setText(spelt(QStringLiteral("किताब पढ़ो")));
        edit->setCursorPosition(int(spelt(QStringLiteral("किताब")).size()));
        QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition | Qt::ImTextBeforeCursor);
        QCoreApplication::sendEvent(edit, &query);
        QCOMPARE(query.value(Qt::ImSurroundingText).toString(), QStringLiteral("किताब पढ़ो"));
        QCOMPARE(query.value(Qt::ImCursorPosition).toInt(), 5);
        QCOMPARE(query.value(Qt::ImTextBeforeCursor).toString(), QStringLiteral("किताब"));
    }

    // Latin keys still go through the key rules; a read-only box takes
    // nothing.
    void otherInputUntouched()
    {
        auto box = makeBox(QStringLiteral("line"));
        auto *edit = static_cast<QLineEdit *>(box.get());
        QTest::keyClicks(edit, QStringLiteral("dk"));
        QCOMPARE(edit->text(), QStringLiteral("dk"));
        edit->setReadOnly(true);
        commit(edit, QStringLiteral("म"));
        devanagariKey(edit, QStringLiteral("म"));
        QCOMPARE(edit->text(), QStringLiteral("dk"));
    }
};

QTEST_MAIN(TestDevanagariInput)
#include "test_devanagariinput.moc"
