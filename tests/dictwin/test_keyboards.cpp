// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboards at work in the two windows: which box a key writes
// into in each panel mode, and what each kind of key does there.
#include "dictfixture.h"

#include "dictwin/dictcontrols.h"
#include "dictwin/entrybox.h"
#include "input/krutidevtext.h"
#include "input/onscreenkeyboard.h"

#include <QSignalSpy>

using namespace nivra;

namespace {

const DictFixture::Pairs kEnglish{{"apple", "lsc"}, {"boat", "uko"}, {"book", "fdrkc"}};

enum class Mode { Lookup, Adding, Editing };

DictWindow &open(DictFixture &f, bool english)
{
    DictFixture::activate(f.hindi());
    if (!english)
        return f.hindi();
    f.hindi().menuItem(QStringLiteral("mnuenglish"))->trigger();
    DictFixture::activate(f.english());
    return f.english();
}

void enter(DictWindow &w, Mode mode)
{
    if (mode == Mode::Adding) {
        w.mnuaddnew_Click();
    } else if (mode == Mode::Editing) {
        w.controls().cmbmain->SetListIndex(1);
        w.cmbmain_DblClick();
    }
}

// The keyboard shown in the window's present mode.
OnScreenKeyboard *shownKeyboard(DictWindow &w)
{
    const DictControls &c = w.controls();
    return w.panelMode() == DictWindow::PanelMode::Lookup ? c.frakeyboard : c.frakeyboard1;
}

void pressKey(OnScreenKeyboard *keyboard, int number, Qt::MouseButton button = Qt::LeftButton)
{
    QVERIFY(keyboard && keyboard->isVisible());
    QTest::mouseClick(keyboard, button, {}, keyboard->keyRect(number).center().toPoint());
}

QString code(int c) { return QString(KrutiDevText::charForCode(quint8(c))); }

QWidget *boxNamed(DictWindow &w, const QString &name) { return w.findChild<QWidget *>(name); }

int caretOf(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->cursorPosition();
    return static_cast<const QPlainTextEdit *>(box)->textCursor().position();
}

void selectRange(QWidget *box, int from, int to)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setSelection(from, to - from);
        return;
    }
    auto *edit = static_cast<QPlainTextEdit *>(box);
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

class KeyboardsTest : public QObject
{
    Q_OBJECT
private slots:
    // In each mode a key writes into one box, over its selection, caret
    // after, whether or not that box has the focus; the focus stays put.
    void keysWriteIntoTheBoxInUse_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("target");
        QTest::newRow("Hindi window, lookup") << false << Mode::Lookup << "txtsearch";
        QTest::newRow("Hindi window, adding") << false << Mode::Adding << "txthindiword";
        QTest::newRow("Hindi window, editing") << false << Mode::Editing << "txtedithindi";
        QTest::newRow("English window, adding") << true << Mode::Adding << "txthindiword";
        QTest::newRow("English window, editing") << true << Mode::Editing << "txtedithindi";
    }
    void keysWriteIntoTheBoxInUse()
    {
        QFETCH(bool, english);
        QFETCH(Mode, mode);
        QFETCH(QString, target);
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = open(f, english);
        enter(w, mode);
        QWidget *box = boxNamed(w, target);
        QVERIFY(box);
        // The focus is elsewhere: on the list.
        w.controls().cmbmain->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.controls().cmbmain);
        setEntryText(box, QStringLiteral("vkx"));
        selectRange(box, 1, 2);
        pressKey(shownKeyboard(w), 3);
        QCOMPARE(entryText(box), QStringLiteral("v[kx"));
        QCOMPARE(caretOf(box), 3);
        QCOMPARE(QApplication::focusWidget(), w.controls().cmbmain);
        // The same key on the other side of the keyboard: key 20 writes
        // code 151 whatever its caption says.
        pressKey(shownKeyboard(w), 20, Qt::RightButton);
        QCOMPARE(entryText(box), QStringLiteral("v[k") + code(151) + QStringLiteral("x"));
    }

    // In lookup mode a key types into the search box as a typed key does:
    // the list follows.
    void lookupKeySearchesAsTypingDoes()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = open(f, false);
        const DictControls &c = w.controls();
        QVERIFY(c.frakeyboard->isVisible() && !c.frakeyboard1->isVisible());
        c.txtsearch->setText(QStringLiteral("ey"));
        c.txtsearch->setCursorPosition(0);
        pressKey(c.frakeyboard, 1);
        QCOMPARE(c.txtsearch->text(), QStringLiteral("dey"));
        QCOMPARE(c.txtsearch->cursorPosition(), 1);
        QCOMPARE(c.cmbmain->TopIndex(), 2);
        QCOMPARE(c.lbltrans2->toPlainText(), QStringLiteral("english 3"));
        QCOMPARE(QApplication::focusWidget(), c.txtsearch);
        // Editing hides the lookup keyboard and shows the editing one.
        enter(w, Mode::Adding);
        QVERIFY(!c.frakeyboard->isVisible() && c.frakeyboard1->isVisible());
    }

    // Backspace drops the last code wherever the caret is and hands the box
    // the focus with the caret at the end; on an empty search box it does
    // nothing at all, on an empty entry box it only gives the focus.
    void backspaceDropsTheLastCode_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("focused");
        QTest::newRow("search, caret in the middle") << Mode::Lookup << "dey" << 1 << "de" << true;
        QTest::newRow("search, empty") << Mode::Lookup << "" << 0 << "" << false;
        QTest::newRow("add box, caret in the middle") << Mode::Adding << "fdrkc" << 2 << "fdrk" << true;
        QTest::newRow("add box, empty") << Mode::Adding << "" << 0 << "" << true;
        QTest::newRow("edit box, empty") << Mode::Editing << "" << 0 << "" << true;
    }
    void backspaceDropsTheLastCode()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, after);
        QFETCH(bool, focused);
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = open(f, false);
        enter(w, mode);
        const DictControls &c = w.controls();
        QWidget *box = mode == Mode::Lookup ? c.txtsearch : mode == Mode::Adding ? c.txthindiword : c.txtedithindi;
        setEntryText(box, before);
        selectRange(box, caret, caret);
        const QString search = c.txtsearch->text();
        c.cmbmain->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c.cmbmain);
        QSignalSpy searched(c.txtsearch, &QLineEdit::textChanged);
        pressKey(shownKeyboard(w), 88);
        QCOMPARE(entryText(box), after);
        QCOMPARE(QApplication::focusWidget() == box, focused);
        if (focused)
            QCOMPARE(caretOf(box), int(after.size()));
        if (mode != Mode::Lookup) {
            // The hidden search box is never touched.
            QCOMPARE(c.txtsearch->text(), search);
            QCOMPARE(searched.size(), 0);
        } else if (before.isEmpty()) {
            QCOMPARE(searched.size(), 0);
        }
    }

    // Del empties the box in one change and leaves the focus where it was.
    void delEmptiesTheBoxInOneStep()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = open(f, true);
        enter(w, Mode::Adding);
        const DictControls &c = w.controls();
        setEntryText(c.txthindiword, QStringLiteral("fdrkc"));
        QWidget *focused = c.txtengword;
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        pressKey(c.frakeyboard1, 90);
        QCOMPARE(entryText(c.txthindiword), QString());
        QCOMPARE(QApplication::focusWidget(), focused);
        // One step: a single undo brings the word back.
        auto *line = qobject_cast<QLineEdit *>(c.txthindiword);
        QVERIFY(line);
        line->undo();
        QCOMPARE(line->text(), QStringLiteral("fdrkc"));
    }
};

QTEST_MAIN(KeyboardsTest)
#include "test_keyboards.moc"
