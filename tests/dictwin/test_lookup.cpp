// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictfixture.h"

#include "dictwin/clickablepicture.h"
#include "dictwin/dictcontrols.h"
#include "dictwin/entrybox.h"
#include "dictwin/textboxes.h"
#include "shell/windowsettings.h"

#include <QPushButton>
#include <QAccessible>
#include <QRadioButton>
#include <QClipboard>
#include <QScrollBar>
#include <QTextDocument>

using namespace nivra;

namespace {

const DictFixture::Pairs kEnglish{{"apple", "lsc"}, {"boat", "uko"}, {"book", "fdrkc"}, {"Cat", "fcYyh"}};

// Enough English words that the list scrolls.
DictFixture::Pairs englishPairs()
{
    DictFixture::Pairs pairs = kEnglish;
    for (int i = 0; i < 30; ++i)
        pairs.append({QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("'kCn")});
    return pairs;
}

QString translation(DictWindow &w) { return w.controls().lbltrans2->toPlainText(); }
QString serial(DictWindow &w) { return w.controls().txtwordno->text(); }

} // namespace

class LookupTest : public QObject
{
    Q_OBJECT

private slots:
    // The words come read while the windows are built, in one block or (for
    // a long list) in blocks: the first shown at once, the rest as they come.
    void theFirstActivationShowsWordOne_data()
    {
        QTest::addColumn<int>("rowsAhead");
        QTest::newRow("read ahead whole") << 50000;
        QTest::newRow("read ahead in part") << 7;
    }
    void theFirstActivationShowsWordOne()
    {
        QFETCH(int, rowsAhead);
        const DictFixture::Pairs pairs = hindiPairs(40);
        DictFixture f(pairs, kEnglish, rowsAhead);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        const DictControls &c = w.controls();
        QVERIFY(c.cmbmain->ListCount() >= std::min(rowsAhead, 40));
        QTRY_VERIFY(w.listComplete());
        QCOMPARE(c.cmbmain->ListCount(), 40);
        for (int i = 0; i < pairs.size(); ++i)
            QCOMPARE(c.cmbmain->List(i), pairs.at(i).first);
        QCOMPARE(c.cmbmain->List(0), QStringLiteral("vkx"));
        QCOMPARE(c.cmbmain->List(39), QStringLiteral("xk039"));
        QCOMPARE(c.cmbmain->ListIndex(), 0);
        QCOMPARE(c.txtsearch->text(), QStringLiteral("vkx"));
        QCOMPARE(c.txtsearch->selectedText(), QStringLiteral("vkx"));
        QCOMPARE(translation(w), QStringLiteral("english 1"));
        QCOMPARE(serial(w), QStringLiteral("1"));
        QVERIFY(!c.framedbloading->isVisible());
        QVERIFY(c.frmmain->isVisible());
        QVERIFY(!f.english().activated());
    }

    // A word typed while the list still comes is found once its row has
    // come; a word saved meanwhile goes after the whole list.
    void aWordTypedWhileTheListStillComesIsFoundWhenItComes()
    {
        const DictFixture::Pairs pairs = hindiPairs(3000);
        DictFixture f(pairs, kEnglish, 7);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        const DictControls &c = w.controls();
        c.txtsearch->setText(pairs.at(1500).first);
        QTRY_VERIFY(w.listComplete());
        QTRY_COMPARE(c.cmbmain->TopIndex(), 1500);
        QCOMPARE(translation(w), pairs.at(1500).second);
    }

    void aWordSavedWhileTheListStillComesGoesAfterAllOfIt()
    {
        const DictFixture::Pairs pairs = hindiPairs(3000);
        DictFixture g(pairs, kEnglish, 7);
        DictWindow &v = g.hindi();
        DictFixture::activate(v);
        const DictControls &d = v.controls();
        d.lblimageadd->clicked();
        setEntryText(d.txthindiword, QStringLiteral("u;k"));
        setEntryText(d.txtengword, QStringLiteral("new"));
        d.cmdsave->click();
        QVERIFY(v.listComplete());
        QCOMPARE(d.cmbmain->ListCount(), 3001);
        QCOMPARE(d.cmbmain->List(3000), QStringLiteral("u;k"));
        QCOMPARE(d.cmbmain->List(2999), pairs.at(2999).first);
    }

    void clickingArrowsAndEnterShowEachTranslation()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        GradientListBox *list = w.controls().cmbmain;
        list->setFocus();

        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->ItemRect(3).center());
        QCOMPARE(list->ListIndex(), 3);
        QCOMPARE(translation(w), QStringLiteral("english 4"));
        QCOMPARE(serial(w), QStringLiteral("4"));

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(translation(w), QStringLiteral("english 5"));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(translation(w), QStringLiteral("english 3"));

        // Enter steps to the next word, one at a time.
        for (int expected = 4; expected <= 6; ++expected) {
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_COMPARE(list->ListIndex(), expected - 1);
            QTRY_COMPARE(translation(w), QStringLiteral("english %1").arg(expected));
            QCOMPARE(serial(w), QString::number(expected));
        }
    }

    // Whatever the reader did in the translation box (scrolled down a long
    // translation, moved into it, pasted), the next word's translation shows
    // from its beginning, with nothing to undo and nothing changed.
    void eachTranslationShowsFromItsStart()
    {
        DictFixture::Pairs pairs = hindiPairs(3);
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("sense %1").arg(i);
        pairs[0].second = lines.join(QLatin1Char('\n'));
        DictFixture f(pairs, kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QPlainTextEdit *box = w.controls().lbltrans2;
        GradientListBox *list = w.controls().cmbmain;
        QCOMPARE(translation(w), pairs[0].second);
        QCOMPARE(box->textCursor().position(), 0);
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QVERIFY(box->verticalScrollBar()->value() > 0);
        box->insertPlainText(QStringLiteral("x")); // as a paste would
        QVERIFY(box->document()->isModified());

        for (int row : {1, 0}) {
            QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->ItemRect(row).center());
            QCOMPARE(translation(w), pairs[row].second);
            QCOMPARE(box->textCursor().position(), 0);
            QVERIFY(!box->textCursor().hasSelection());
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            QVERIFY(!box->document()->isUndoAvailable());
            QVERIFY(!box->document()->isModified());
            box->moveCursor(QTextCursor::End);
        }
    }

    void typedSearchScrollsToTheFirstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("top");
        QTest::newRow("phonetic k searches d") << "k" << 2;
        QTest::newRow("two letters") << "kl" << 3; // "d" then "y"
        QTest::newRow("no headword begins so") << "q" << 0;
    }
    void typedSearchScrollsToTheFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(int, top);
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        QTest::keyClicks(search, typed);
        QCOMPARE(w.controls().cmbmain->TopIndex(), top);
        QCOMPARE(translation(w), QStringLiteral("english %1").arg(top + 1));
        QCOMPARE(serial(w), QString::number(top + 1));
    }

    void clearingTheSearchGoesBackToWordOne()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        QTest::keyClicks(search, "k");
        QCOMPARE(w.controls().cmbmain->TopIndex(), 2);
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(search->text(), QString());
        QCOMPARE(w.controls().cmbmain->TopIndex(), 0);
        QCOMPARE(translation(w), QStringLiteral("english 1"));
    }

    void aMatchInTheLastScreenfulTakesTheTopRow()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        GradientListBox *list = w.controls().cmbmain;
        const int rows = list->VisibleRowCount();
        QVERIFY(rows > 3 && rows < 38);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        search->setText(QStringLiteral("xk038"));
        const int lastTop = 40 - rows;
        QCOMPARE(list->TopIndex(), lastTop);
        QCOMPARE(translation(w), QStringLiteral("english %1").arg(lastTop + 1));

        // Enter takes the top row into the list, selected.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(list->hasFocus());
        QCOMPARE(list->ListIndex(), lastTop);
        QTRY_COMPARE(translation(w), QStringLiteral("english %1").arg(lastTop + 1));
    }

    void aShortListNeverScrolls()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        QTest::keyClicks(search, "k");
        QCOMPARE(w.controls().cmbmain->TopIndex(), 0);
        QCOMPARE(translation(w), QStringLiteral("english 1"));
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(w.controls().cmbmain->ListIndex(), 0);
    }

    void ctrlASelectsTheWholeSearchText()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        search->setText(QStringLiteral("dey"));
        search->deselect();
        QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(search->selectedText(), QStringLiteral("dey"));
    }

    void caseMattersOnlyOnTheHindiWindow()
    {
        DictFixture::Pairs pairs = hindiPairs(40);
        pairs[3].first = QStringLiteral("Dey");
        DictFixture f(pairs, englishPairs());
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        hindi.controls().txtsearch->setText(QStringLiteral("D"));
        QCOMPARE(translation(hindi), QStringLiteral("english 4"));
        hindi.controls().txtsearch->setText(QStringLiteral("d"));
        QCOMPARE(translation(hindi), QStringLiteral("english 3"));

        hindi.mnuenglish_Click();
        DictWindow &english = f.english();
        DictFixture::activate(english);
        QCOMPARE(english.controls().cmbmain->ListCount(), 34);
        // English headwords are searched in lower case, whatever is typed.
        english.controls().txtsearch->setFocus();
        english.controls().txtsearch->selectAll();
        QTest::keyClicks(english.controls().txtsearch, "BOO");
        QCOMPARE(english.controls().cmbmain->TopIndex(), 2);
        QCOMPARE(translation(english), QStringLiteral("fdrkc"));
        // A stored capital is then never found.
        english.controls().txtsearch->setText(QStringLiteral("Cat"));
        QCOMPARE(english.controls().cmbmain->TopIndex(), 0);
    }

    // Keys typed into the search box go into it, capitals included, while
    // the window's shortcuts still answer from there.
    void theSearchBoxTakesCharactersAndLeavesShortcutsToTheMenus()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        for (auto *option : hindi.controls().options)
            setOptionValue(*option, false);
        QLineEdit *search = hindi.controls().txtsearch;
        search->setFocus();
        search->clear();
        QTest::keyClick(search, 'M', Qt::ShiftModifier);
        QTest::keyClick(search, 'j');
        QCOMPARE(search->text(), QStringLiteral("Mj"));
        QCOMPARE(hindi.controls().cmbmain->TopIndex(), 5);

        QTest::keyClick(search, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(!hindi.isVisible());
        QVERIFY(f.english().isVisible());
    }

    // Tab goes from the search box into the list, at the word found, and on
    // through the visible controls only.
    void tabFromTheSearchArrivesAtTheWordFound()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        const DictControls &c = w.controls();
        c.cmbmain->SetListIndex(2);
        for (auto *option : c.options)
            setOptionValue(*option, false); // keys typed as they are
        QLineEdit *search = c.txtsearch;
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, "xk03");
        const int found = c.cmbmain->TopIndex();
        QVERIFY(found > 2);
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.cmbmain);
        QCOMPARE(c.cmbmain->ListIndex(), found);
        QTRY_COMPARE(translation(w), QStringLiteral("english %1").arg(found + 1));
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QVERIFY2(!visited.contains(QStringLiteral("lblzoom2")) && !visited.contains(QStringLiteral("txtwordno")),
                 qPrintable(visited.join(QLatin1Char(' '))));
    }

    // A word copied from a web page, blanks and line break included, is found
    // in either window.
    void aPastedWordIsFoundWithoutTheBlanksAroundIt_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Hindi, Devanagari") << false << QStringLiteral("  पानी\n") << QStringLiteral("ikuh")
                                           << QStringLiteral("english 2");
        QTest::newRow("English") << true << QStringLiteral("\tbook \r\n") << QStringLiteral("book")
                                 << QStringLiteral("fdrkc");
    }
    void aPastedWordIsFoundWithoutTheBlanksAroundIt()
    {
        QFETCH(bool, english);
        QFETCH(QString, pasted);
        QFETCH(QString, searched);
        QFETCH(QString, shown);
        DictFixture f(hindiPairs(40), englishPairs());
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        if (english)
            hindi.menuItem(QStringLiteral("mnuenglish"))->trigger();
        DictWindow &w = english ? f.english() : hindi;
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        search->clear();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(search->text(), searched);
        QCOMPARE(translation(w), shown);
    }

    // Hindi typed the Linux way, through an input method or a Devanagari
    // keyboard layout, is searched letter by letter as a typed key is.
    void devanagariTypedIsSearchedAsItComes_data()
    {
        QTest::addColumn<bool>("keys");
        QTest::newRow("input method") << false;
        QTest::newRow("Devanagari layout") << true;
    }
    void devanagariTypedIsSearchedAsItComes()
    {
        QFETCH(bool, keys);
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        search->clear();
        const auto type = [&](const QString &letter) {
            if (keys) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
                QCoreApplication::sendEvent(search, &press);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(letter);
                QCoreApplication::sendEvent(search, &commit);
            }
        };
        // कलम is "dye", the fourth word; कमल is "dey", the third.
        const QList<std::pair<QString, QString>> steps{
            {QStringLiteral("क"), QStringLiteral("english 3")},
            {QStringLiteral("ल"), QStringLiteral("english 4")},
            {QStringLiteral("म"), QStringLiteral("english 4")},
        };
        for (const auto &[letter, shown] : steps) {
            type(letter);
            QCOMPARE(translation(w), shown);
        }
        QCOMPARE(search->text(), QStringLiteral("dye"));
        search->clear();
        for (const QString &letter : {QStringLiteral("प"), QStringLiteral("ा"), QStringLiteral("न"), QStringLiteral("ी")})
            type(letter);
        QCOMPARE(search->text(), QStringLiteral("ikuh"));
        QCOMPARE(w.controls().cmbmain->TopIndex(), 1);
        QCOMPARE(translation(w), QStringLiteral("english 2"));
    }

    // A screen reader hears the lookup's controls by name, in the window's
    // language, and every Hindi text as Devanagari.
    void screenReadersHearDevanagari()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        const auto iface = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
        const DictControls &c = hindi.controls();
        QCOMPARE(iface(c.txtsearch)->text(QAccessible::Name), QStringLiteral("शब्द खोजें"));
        QCOMPARE(iface(c.txtsearch)->text(QAccessible::Value), QStringLiteral("आग"));
        QCOMPARE(iface(c.cmbmain)->text(QAccessible::Name), QStringLiteral("हिंदी शब्द"));
        QCOMPARE(iface(c.cmbmain)->text(QAccessible::Value), QStringLiteral("आग"));
        QCOMPARE(iface(c.cmbmain)->child(2)->text(QAccessible::Name), QStringLiteral("कमल"));
        QCOMPARE(iface(c.lbltrans2)->text(QAccessible::Name), QStringLiteral("अंग्रेज़ी अर्थ"));
        QCOMPARE(iface(c.lbltrans2)->text(QAccessible::Value), QStringLiteral("english 1"));
        QCOMPARE(iface(hindi.option(QStringLiteral("Optphonetic")))->text(QAccessible::Name), QStringLiteral("फोनेटिक"));
        QCOMPARE(iface(hindi.option(QStringLiteral("Optdevnagari")))->text(QAccessible::Name), QStringLiteral("देवनागरी"));

        hindi.menuItem(QStringLiteral("mnuenglish"))->trigger();
        DictWindow &english = f.english();
        DictFixture::activate(english);
        const DictControls &e = english.controls();
        QCOMPARE(iface(e.txtsearch)->text(QAccessible::Name), QStringLiteral("Search Word"));
        QCOMPARE(iface(e.cmbmain)->child(0)->text(QAccessible::Name), QStringLiteral("apple"));
        QCOMPARE(iface(e.lbltrans2)->text(QAccessible::Name), QStringLiteral("Hindi meaning"));
        QCOMPARE(iface(e.lbltrans2)->text(QAccessible::Value), QStringLiteral("सेब"));
        QCOMPARE(iface(e.lbltrans2)->textInterface()->text(0, 3), QStringLiteral("सेब"));
        // The Hindi entry box reads as Devanagari too.
        setEntryText(e.txthindiword, QStringLiteral("ikuh"));
        QCOMPARE(iface(e.txthindiword)->text(QAccessible::Value), QStringLiteral("पानी"));
    }

    // A translation too long to lay out at once is shown cut, with a note;
    // a copy of all of it takes the whole text, and the next word shows
    // whole again.
    void anOverLongTranslationIsShownCutAndCopiedWhole()
    {
        const QString huge(100000, QLatin1Char('x'));
        DictFixture f({{"vkx", huge}, {"ikuh", "water"}}, kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QPlainTextEdit *box = w.controls().lbltrans2;
        const QString shown = box->toPlainText();
        QVERIFY(shown.startsWith(huge.left(kShownTranslationCharacters)));
        QVERIFY2(shown.contains(QStringLiteral("96000 more characters")), qPrintable(shown.right(80)));
        QVERIFY(shown.size() < kShownTranslationCharacters + 100);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), huge);
        w.controls().cmbmain->SetListIndex(1);
        w.cmbmain_Click();
        QCOMPARE(box->toPlainText(), QStringLiteral("water"));
    }

    // Ctrl+A in the translation box selects the whole translation, and
    // Ctrl+C copies it: the box's key rule leaves its commands alone.
    void ctrlASelectsTheWholeTranslation()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QPlainTextEdit *box = w.controls().lbltrans2;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->textCursor().selectedText(), translation(w));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), translation(w));
    }

    // Hindi copied out of either window, from a box or the list, reaches
    // other programs as Devanagari.
    void copiedHindiLeavesAsDevanagari()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        QLineEdit *search = hindi.controls().txtsearch;
        search->setFocus();
        search->setText(QStringLiteral("ikuh"));
        search->selectAll();
        QTest::keyClick(search, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("पानी"));
        // Ctrl+C on a word of the list copies it too.
        GradientListBox *list = hindi.controls().cmbmain;
        list->setFocus();
        list->SetListIndex(2);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("कमल"));
        QCOMPARE(list->ListIndex(), 2);

        hindi.menuItem(QStringLiteral("mnuenglish"))->trigger();
        DictWindow &english = f.english();
        DictFixture::activate(english);
        QPlainTextEdit *translationBox = english.controls().lbltrans2;
        QCOMPARE(translationBox->toPlainText(), QStringLiteral("lsc"));
        translationBox->setFocus();
        QTest::keyClick(translationBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(translationBox, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("सेब"));
        english.controls().cmbmain->setFocus();
        english.controls().cmbmain->SetListIndex(1);
        QTest::keyClick(english.controls().cmbmain, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("boat"));
    }

    void switchingKeepsEachWindowAsItWasLeft()
    {
        DictFixture f(hindiPairs(40), kEnglish);
        DictWindow &hindi = f.hindi();
        DictFixture::activate(hindi);
        hindi.controls().txtsearch->setText(QStringLiteral("ehr"));
        hindi.controls().cmbmain->SetListIndex(4);

        QVERIFY(hindi.menuItem(QStringLiteral("mnuenglish"))->isEnabled());
        QVERIFY(!hindi.menuItem(QStringLiteral("mnuhindi"))->isEnabled());
        hindi.menuItem(QStringLiteral("mnuenglish"))->trigger();
        QVERIFY(!hindi.isVisible());
        DictWindow &english = f.english();
        DictFixture::activate(english);
        QVERIFY(!english.menuItem(QStringLiteral("mnuenglish"))->isEnabled());
        english.controls().txtsearch->setText(QStringLiteral("bo"));

        english.menuItem(QStringLiteral("mnuhindi"))->trigger();
        QVERIFY(!english.isVisible());
        QTRY_VERIFY(hindi.isVisible());
        QCOMPARE(hindi.controls().cmbmain->ListCount(), 40);
        QCOMPARE(hindi.controls().txtsearch->text(), QStringLiteral("ehr"));
        QCOMPARE(hindi.controls().cmbmain->ListIndex(), 4);

        english.controls().cmbmain->AddItem(QStringLiteral("marker"));
        hindi.controls().lblImage2->clicked();
        QTRY_VERIFY(english.isVisible());
        // Not reloaded: the item added by hand is still there.
        QCOMPARE(english.controls().cmbmain->ListCount(), 5);
        QCOMPARE(english.controls().txtsearch->text(), QStringLiteral("bo"));
    }

    void exitAsksAndEndsOnlyOnYes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ended");
        QTest::newRow("No") << "cmdno" << -1;
        QTest::newRow("Yes") << "cmdyes" << 0;
    }
    void exitAsksAndEndsOnlyOnYes()
    {
        QFETCH(QString, button);
        QFETCH(int, ended);
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        w.Move(1500, 1500, w.Width(), w.Height());
        int code = -1;
        setEndProgramHandler([&code](int c) { code = c; });
        QString asked;
        answerNextMessage(button, &asked);
        try {
            w.menuItem(QStringLiteral("mnuexit"))->trigger();
        } catch (const ProgramEnded &) {
        }
        setEndProgramHandler({});
        QCOMPARE(asked, QStringLiteral("Do you really want to exit"));
        QCOMPARE(code, ended);
        // Nothing is saved on this path.
        QVERIFY(!QFile::exists(SettingsStore(QStringLiteral("Nivra")).fileName()));
    }

    void theSearchLanguageMarksFollowTheModeOnBothWindows()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &hindi = f.hindi();
        DictWindow &english = f.english();
        DictFixture::activate(hindi);
        const auto marks = [&] {
            return QList<bool>{hindi.menuItem("mnudevngri")->isChecked(), hindi.menuItem("mnuslphonetic")->isChecked(),
                               english.menuItem("mnudevngri")->isChecked(), english.menuItem("mnuslphonetic")->isChecked()};
        };
        QCOMPARE(marks(), QList<bool>({false, true, false, true}));

        english.menuItem("mnudevngri")->trigger();
        QVERIFY(f.forms->option("Optdevnagari").isChecked());
        QVERIFY(!f.forms->option("Optphonetic").isChecked());
        QCOMPARE(marks(), QList<bool>({true, false, true, false}));
        QCOMPARE(f.forms->inputMode(), InputMode::Devanagari);

        // In the Devanagari mode "k" is the code itself.
        QLineEdit *search = hindi.controls().txtsearch;
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, "k");
        QCOMPARE(search->text(), QStringLiteral("k"));

        f.forms->option("Optphonetic").setChecked(true);
        QCOMPARE(marks(), QList<bool>({false, true, false, true}));
    }

    void anEmptyStoreGivesAQuietEmptyWindow()
    {
        DictFixture f({}, {});
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QCOMPARE(w.controls().cmbmain->ListCount(), 0);
        QVERIFY(!w.controls().framedbloading->isVisible());
        QTest::keyClicks(w.controls().txtsearch, "k");
        w.controls().cmbmain->setFocus();
        QTest::keyClick(w.controls().cmbmain, Qt::Key_Down);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aMissingRowIsReportedOnce()
    {
        DictFixture f(hindiPairs(5), kEnglish);
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        // A word the store no longer holds, as a store edited behind the program's back.
        w.controls().cmbmain->AddItem(QStringLiteral("ghost"), 5);
        QString reported;
        answerNextMessage(QStringLiteral("cmdok"), &reported);
        w.controls().cmbmain->SetListIndex(5);
        w.cmbmain_Click();
        QCOMPARE(reported, QStringLiteral("Unknown error. Plz restart the software"));
        QCOMPARE(translation(w), QStringLiteral("english 1"));
        // The focus coming back to the list does not report it again.
        w.cmbmain_GotFocus();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(LookupTest)
#include "test_lookup.moc"
