// SPDX-License-Identifier: GPL-3.0-or-later
// No match said at a glance, "did you mean", and Hindi found by its Roman
// spelling, around the search that finds the first headword in list order.
#include "dictfixture.h"

#include "dictwin/clickablepicture.h"
#include "dictwin/dictcontrols.h"
#include "dictwin/entrybox.h"
#include "dictwin/headwordindexes.h"
#include "dictwin/suggestionpopup.h"
#include "input/krutidevaccessible.h"
#include "input/krutidevconvert.h"
#include "input/onscreenkeyboard.h"
#include "input/romankey.h"
#include "shell/programend.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace nivra;

namespace {

// Enough words after the ones typed that the list scrolls to each.
DictFixture::Pairs englishWords()
{
    DictFixture::Pairs pairs{{"apple", "lsc"},   {"boat", "uko"},   {"book", "fdrkc"},
                             {"receive", "ysuk"}, {"their", "mudk"}, {"halloween", "gSyksfou"}};
    for (int i = 0; i < 30; ++i)
        pairs.append({QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("'kCn")});
    return pairs;
}
const DictFixture::Pairs kEnglish = englishWords();

// Hindi headwords given in Unicode, stored as the program stores them, and
// enough words after them that the list scrolls to each.
DictFixture::Pairs hindiWords(const QStringList &unicode)
{
    DictFixture::Pairs pairs;
    int n = 0;
    for (const QString &word : unicode)
        pairs.append({UnicodeToKrutiDev(word), QStringLiteral("english %1").arg(++n)});
    for (int i = 0; i < 40; ++i)
        pairs.append({QStringLiteral("xk%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("english %1").arg(++n)});
    return pairs;
}

const QStringList kHindi{QStringLiteral(u"कितना"), QStringLiteral(u"किताब"), QStringLiteral(u"पानी"),
                         QStringLiteral(u"प्यार"), QStringLiteral(u"दोस्त"), QStringLiteral(u"ज़रूरत"),
                         QStringLiteral(u"हिंदी"), QStringLiteral(u"क्षमा"), QStringLiteral(u"ज्ञान"),
                         QStringLiteral(u"शहर"),   QStringLiteral(u"विश्वास"), QStringLiteral(u"फ़िल्म")};

QString translation(DictWindow &w) { return w.controls().lbltrans2->toPlainText(); }

bool noMatchShown(DictWindow &w)
{
    auto *note = w.controls().txtsearch->findChild<QLabel *>(QStringLiteral("noMatchNote"));
    auto *other = w.controls().lbltrans2->viewport()->findChild<QLabel *>(QStringLiteral("notTheWordNote"));
    return note && other && note->isVisible() && other->isVisible();
}

QStringList suggestionsShown(DictWindow &w)
{
    const SuggestionPopup *popup = w.suggestionPopup();
    return popup && popup->isShown() ? popup->words() : QStringList();
}

// Types text into the search box key by key, as a user does.
void type(DictWindow &w, const QString &text)
{
    QLineEdit *box = w.controls().txtsearch;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Waits until both indexes a window builds are ready.
void waitForIndexes(DictWindow &w, bool roman)
{
    HeadwordIndexes *indexes = w.headwordIndexes();
    indexes->want(HeadwordIndexes::Suggestions);
    if (roman)
        indexes->want(HeadwordIndexes::Roman);
    QTRY_VERIFY(indexes->index(HeadwordIndexes::Suggestions));
    if (roman)
        QTRY_VERIFY(indexes->index(HeadwordIndexes::Roman));
}

// Brings a window up with every row in, and (with `indexes`) its
// suggestions indexed, and the Roman spellings too when `roman`.
void ready(DictWindow &w, bool indexes, bool roman = false)
{
    DictFixture::activate(w);
    QTRY_VERIFY(w.listComplete());
    if (roman)
        w.mnuslroman_Click();
    if (indexes)
        waitForIndexes(w, roman);
}

} // namespace

class ForgivingSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { qputenv("QT_ACCESSIBILITY", "0"); }

    // The designed search still scrolls to word 1 on no match; the marks say
    // so at once, and go at once when the text matches or is cleared.
    void noMatchIsMarkedAndUnmarkedAtOnce()
    {
        DictFixture f(hindiWords(kHindi), kEnglish);
        f.forms->frmdict().mnuenglish_Click();
        DictWindow &w = f.english();
        ready(w, false);
        QLineEdit *box = w.controls().txtsearch;
        const QColor plain = box->palette().color(QPalette::Base);

        type(w, QStringLiteral("boz"));
        QVERIFY(noMatchShown(w));
        QVERIFY(box->palette().color(QPalette::Base) != plain);
        QCOMPARE(w.controls().cmbmain->TopIndex(), 0);
        QCOMPARE(translation(w), QStringLiteral("lsc"));

        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(!noMatchShown(w));
        QCOMPARE(box->palette().color(QPalette::Base), plain);
        QCOMPARE(translation(w), QStringLiteral("uko"));

        type(w, QStringLiteral("xyz"));
        QVERIFY(noMatchShown(w));
        box->clear();
        QVERIFY(!noMatchShown(w));
        QVERIFY(suggestionsShown(w).isEmpty());
        // Blanks alone are no search at all.
        QTest::keyClicks(box, QStringLiteral("  "));
        QVERIFY(!noMatchShown(w));
    }

    void englishSuggestionsAreTheNearestWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one wrong letter") << "boak" << QStringList{"boat", "book"};
        QTest::newRow("two letters swapped") << "recieve" << QStringList{"receive"};
        QTest::newRow("swap and a letter") << "thier" << QStringList{"their"};
        QTest::newRow("a letter missing") << "aple" << QStringList{"apple"};
        QTest::newRow("upper case folded") << "Aple" << QStringList{"apple"};
        QTest::newRow("nothing near") << "zzzzzzzz" << QStringList{};
    }
    void englishSuggestionsAreTheNearestWords()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        DictFixture f(hindiWords(kHindi), kEnglish);
        f.forms->frmdict().mnuenglish_Click();
        DictWindow &w = f.english();
        ready(w, true);
        type(w, typed);
        QVERIFY(noMatchShown(w));
        QCOMPARE(suggestionsShown(w), expected);
    }

    // Down, Up and Enter work in the suggestions while the search box keeps
    // the keyboard; a click takes a word too; Escape closes them.
    void aSuggestionIsTakenByKeysOrClick()
    {
        DictFixture f(hindiWords(kHindi), kEnglish);
        f.forms->frmdict().mnuenglish_Click();
        DictWindow &w = f.english();
        ready(w, true);
        const DictControls &c = w.controls();

        type(w, QStringLiteral("boak"));
        QCOMPARE(suggestionsShown(w), (QStringList{"boat", "book"}));
        QTest::keyClick(c.txtsearch, Qt::Key_Down);
        QTest::keyClick(c.txtsearch, Qt::Key_Down);
        QTest::keyClick(c.txtsearch, Qt::Key_Down);
        QTest::keyClick(c.txtsearch, Qt::Key_Up);
        QVERIFY(c.txtsearch->hasFocus());
        QCOMPARE(w.suggestionPopup()->currentRow(), 0);
        QTest::keyClick(c.txtsearch, Qt::Key_Return);
        QVERIFY(suggestionsShown(w).isEmpty());
        QVERIFY(!noMatchShown(w));
        QCOMPARE(c.txtsearch->text(), QStringLiteral("boat"));
        QCOMPARE(c.cmbmain->ListIndex(), 1);
        QTRY_COMPARE(translation(w), QStringLiteral("uko"));

        type(w, QStringLiteral("boak"));
        auto *list = w.suggestionPopup()->findChild<QListWidget *>(QStringLiteral("suggestionList"));
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(c.cmbmain->ListIndex(), 2);
        QTRY_COMPARE(translation(w), QStringLiteral("fdrkc"));

        // Typing back to a text that matches takes the suggestions away.
        type(w, QStringLiteral("boak"));
        QVERIFY(!suggestionsShown(w).isEmpty());
        QTest::keyClick(c.txtsearch, Qt::Key_Backspace);
        QVERIFY(suggestionsShown(w).isEmpty());
        QVERIFY(!noMatchShown(w));

        type(w, QStringLiteral("boak"));
        QTest::keyClick(c.txtsearch, Qt::Key_Escape);
        QVERIFY(suggestionsShown(w).isEmpty());
        QVERIFY(noMatchShown(w));
        QCOMPARE(c.txtsearch->text(), QStringLiteral("boak"));
    }

    // Hindi compares in Unicode with the nukta, the nasal marks and the
    // vowel lengths folded: a word typed without its dot is offered with it.
    void hindiSuggestionsForgiveDotsAndVowelLengths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dot-less letter") << QStringLiteral(u"जरूरत") << QStringLiteral(u"ज़रूरत");
        QTest::newRow("short for long vowel") << QStringLiteral(u"पनि") << QStringLiteral(u"पानी");
        QTest::newRow("dot-less f") << QStringLiteral(u"फिल्म") << QStringLiteral(u"फ़िल्म");
    }
    void hindiSuggestionsForgiveDotsAndVowelLengths()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        DictFixture f(hindiWords(kHindi), kEnglish);
        DictWindow &w = f.hindi();
        ready(w, true);
        w.controls().txtsearch->setText(UnicodeToKrutiDev(typed));
        QVERIFY(noMatchShown(w));
        const QStringList shown = suggestionsShown(w);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(KrutiDevToUnicode(shown.first()), expected);
    }

    // Typed Latin finds the Hindi word whose loose Roman spelling begins
    // with it: the first such word in list order, as the other modes do.
    void romanSpellingFindsTheHindiWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kitab") << "kitab" << QStringLiteral(u"किताब");
        QTest::newRow("kitaab") << "kitaab" << QStringLiteral(u"किताब");
        QTest::newRow("kit: the first in list order") << "kit" << QStringLiteral(u"कितना");
        QTest::newRow("pani") << "pani" << QStringLiteral(u"पानी");
        QTest::newRow("paani") << "paani" << QStringLiteral(u"पानी");
        QTest::newRow("pyar") << "pyar" << QStringLiteral(u"प्यार");
        QTest::newRow("pyaar") << "pyaar" << QStringLiteral(u"प्यार");
        QTest::newRow("dost") << "dost" << QStringLiteral(u"दोस्त");
        QTest::newRow("nukta: zarurat") << "zarurat" << QStringLiteral(u"ज़रूरत");
        QTest::newRow("nukta: jaroorat") << "jaroorat" << QStringLiteral(u"ज़रूरत");
        QTest::newRow("anusvara spelt n") << "hindi" << QStringLiteral(u"हिंदी");
        QTest::newRow("conjunct ksh") << "kshama" << QStringLiteral(u"क्षमा");
        QTest::newRow("conjunct gy") << "gyan" << QStringLiteral(u"ज्ञान");
        QTest::newRow("sh as s") << "sahar" << QStringLiteral(u"शहर");
        QTest::newRow("w for v") << "vishwas" << QStringLiteral(u"विश्वास");
        QTest::newRow("f for ph with nukta") << "film" << QStringLiteral(u"फ़िल्म");
        QTest::newRow("capitals") << "Dost" << QStringLiteral(u"दोस्त");
    }
    void romanSpellingFindsTheHindiWord()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        DictFixture f(hindiWords(kHindi), kEnglish);
        DictWindow &w = f.hindi();
        ready(w, true, true);
        type(w, typed);
        QVERIFY(!noMatchShown(w));
        const int top = w.controls().cmbmain->TopIndex();
        QCOMPARE(KrutiDevToUnicode(w.controls().cmbmain->List(top)), expected);
        QCOMPARE(translation(w), QStringLiteral("english %1").arg(kHindi.indexOf(expected) + 1));
    }

    // Roman is a third search language beside the two options, persisted as
    // they are; neither option shows selected while it is on, the search box
    // takes plain Latin text, and the boxes of new words type phonetically.
    void romanIsASearchLanguageOfItsOwn()
    {
        {
            DictFixture f(hindiWords(kHindi), kEnglish);
            DictWindow &w = f.hindi();
            ready(w, false);
            w.menuItem(QStringLiteral("mnuslroman"))->trigger();
            for (DictWindow *win : {&f.hindi(), &f.english()}) {
                QVERIFY(win->menuItem(QStringLiteral("mnuslroman"))->isChecked());
                QVERIFY(!win->menuItem(QStringLiteral("mnuslphonetic"))->isChecked());
                QVERIFY(!win->menuItem(QStringLiteral("mnudevngri"))->isChecked());
            }
            QVERIFY(!f.forms->option(QStringLiteral("Optphonetic")).isChecked());
            QVERIFY(!f.forms->option(QStringLiteral("Optdevnagari")).isChecked());
            QVERIFY(!IsKrutiDevFont(w.controls().txtsearch->font()));
            // The word found stays found, now spelt in Roman letters.
            QCOMPARE(w.controls().txtsearch->text(), QStringLiteral("kitna"));
            QCOMPARE(f.forms->inputMode(), InputMode::Phonetic);
            QVERIFY(!w.controls().frakeyboard->isEnabled());

            int code = -1;
            setEndProgramHandler([&code](int c) { code = c; });
            try {
                w.Form_Unload();
            } catch (const ProgramEnded &) {
            }
            setEndProgramHandler({});
        }
        {
            // DictFixture clears the settings, so the next start is made by hand.
            QTemporaryDir dir;
            qputenv("NIVRA_STORE_DIR", dir.path().toLocal8Bit());
            DictForms again;
            again.start();
            QVERIFY(again.option(QStringLiteral("OptRoman")).isChecked());
            QVERIFY(!again.option(QStringLiteral("Optphonetic")).isChecked());
            QVERIFY(again.frmdict().romanSearch());
            QVERIFY(again.frmdict().menuItem(QStringLiteral("mnuslroman"))->isChecked());

            // Choosing an option ends it, and the box holds Kruti Dev again.
            again.frmdict().mnuslphonetic_Click();
            QVERIFY(!again.frmdict().romanSearch());
            QVERIFY(!again.option(QStringLiteral("OptRoman")).isChecked());
            QVERIFY(!again.frmdict().menuItem(QStringLiteral("mnuslroman"))->isChecked());
            QVERIFY(again.frmdict().menuItem(QStringLiteral("mnuslphonetic"))->isChecked());
            QVERIFY(IsKrutiDevFont(again.frmdict().controls().txtsearch->font()));
            QVERIFY(again.frmdict().controls().frakeyboard->isEnabled());
            CloseStore();
            qunsetenv("NIVRA_STORE_DIR");
        }
    }

    // In Roman mode a word no spelling reaches is marked, with suggestions
    // by Roman spelling; a word just added is found by its spelling at once.
    void romanNoMatchSuggestsAndFollowsNewWords()
    {
        DictFixture f(hindiWords(kHindi), kEnglish);
        DictWindow &w = f.hindi();
        ready(w, true, true);

        type(w, QStringLiteral("kitap"));
        QVERIFY(noMatchShown(w));
        const QStringList shown = suggestionsShown(w);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(KrutiDevToUnicode(shown.first()), QStringLiteral(u"किताब"));

        const DictControls &c = w.controls();
        c.lblimageadd->clicked();
        setEntryText(c.txthindiword, UnicodeToKrutiDev(QStringLiteral(u"मौसम")));
        setEntryText(c.txtengword, QStringLiteral("weather"));
        c.cmdsave->click();
        QCOMPARE(c.cmbmain->ListCount(), kHindi.size() + 41);
        type(w, QStringLiteral("mausam"));
        QVERIFY(!noMatchShown(w));
        // The last word: the list shows its last screenful, the word among it.
        const WordKeyIndex *roman = w.headwordIndexes()->index(HeadwordIndexes::Roman);
        QCOMPARE(roman->firstWithPrefix(FoldRomanTyped(u"mausam")), c.cmbmain->ListCount() - 1);
        QCOMPARE(c.cmbmain->TopIndex(), c.cmbmain->ListCount() - c.cmbmain->VisibleRowCount());
    }
};

QTEST_MAIN(ForgivingSearchTest)
#include "test_forgivingsearch.moc"
