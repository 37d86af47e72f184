// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictfixture.h"

#include "dictwin/dictcontrols.h"
#include "dictwin/startlookup.h"
#include "shell/singleinstance.h"

#include <QProcess>

using namespace nivra;

namespace {

// Sorted, as the list searches them, and long enough to scroll: "water"
// is fifth.
DictFixture::Pairs englishPairs()
{
    DictFixture::Pairs pairs{{"apple", "lsc"}, {"boat", "uko"},  {"book", "fdrkc"},
                             {"cat", "fcYyh"}, {"water", "ikuh"}, {"wind", "gok"}};
    for (int i = 0; i < 30; ++i)
        pairs.append({QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("'kCn")});
    return pairs;
}

void writeSettings(const QByteArray &text)
{
    const QString file = SettingsStore(settingsAppName()).fileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The windows started again on the fixture's store, as the program starts
// with these words on its command line.
void restartOn(DictFixture &f, const QString &word)
{
    f.forms.reset();
    CloseStore();
    PrewarmStore(DictForms::firstListQuery(word));
    f.forms = std::make_unique<DictForms>();
    f.forms->setStartWord(word);
    f.forms->start();
}

} // namespace

class StartWordTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsChooseTheWindowAndItsSearch_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("search");
        QTest::newRow("Devanagari") << QStringList{QStringLiteral("पानी")} << "frmdict" << "ikuh";
        QTest::newRow("Latin, lower-cased") << QStringList{"Water"} << "frmengdict" << "water";
        // Hindi as soon as there is Devanagari; a Latin letter stays the
        // font code it is, as when pasted.
        QTest::newRow("mixed") << QStringList{QStringLiteral("पानी"), "d"} << "frmdict" << "ikuh d";
        QTest::newRow("several words") << QStringList{"hot", " Water\n"} << "frmengdict" << "hot water";
        QTest::newRow("several Hindi words") << QStringList{QStringLiteral("ठंडा"), QStringLiteral("पानी")}
                                             << "frmdict" << "BaMk ikuh";
        QTest::newRow("empty") << QStringList{} << QString() << QString();
        QTest::newRow("blanks only") << QStringList{" ", "\t"} << QString() << QString();
    }
    void wordsChooseTheWindowAndItsSearch()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, window);
        QFETCH(QString, search);
        const Lookup lookup = lookupFor(words);
        QCOMPARE(lookup.window, window);
        QCOMPARE(lookup.searchText, search);
    }

    // The word's window comes up on it whichever window the last run
    // ended in; the other stays hidden and unloaded from the store.
    void aStartWordBringsUpItsWindowOnIt_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("englishLast");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("translation");
        QTest::newRow("water, Hindi last") << "water" << false << true << "water" << 4 << "ikuh";
        QTest::newRow("water, English last") << "WATER" << true << true << "water" << 4 << "ikuh";
        QTest::newRow("पानी, English last") << QStringLiteral("पानी") << true << false << "ikuh" << 1 << "english 2";
    }
    void aStartWordBringsUpItsWindowOnIt()
    {
        QFETCH(QString, word);
        QFETCH(bool, englishLast);
        QFETCH(bool, english);
        QFETCH(QString, search);
        QFETCH(int, top);
        QFETCH(QString, translation);
        DictFixture f(hindiPairs(40), englishPairs());
        if (englishLast)
            writeSettings("[frmengdict]\nTop=106\n");
        restartOn(f, word);
        DictWindow &shown = english ? f.english() : f.hindi();
        DictWindow &hidden = english ? f.hindi() : f.english();
        QVERIFY(shown.isVisible());
        QVERIFY(!hidden.isVisible());
        QTRY_VERIFY(shown.activated());
        const DictControls &c = shown.controls();
        QCOMPARE(c.txtsearch->text(), search);
        QCOMPARE(c.txtsearch->selectedText(), search);
        QCOMPARE(c.cmbmain->TopIndex(), top);
        QCOMPARE(c.lbltrans2->toPlainText(), translation);
        QVERIFY(!hidden.activated());
    }

    // The program started with words while a copy runs hands them to it:
    // the running copy's window for each word comes up on it, in place of
    // the one shown; a start without words only brings the shown one back.
    void aLaterStartHandsItsWordToTheRunningCopy()
    {
        SingleInstance instance(QStringLiteral("nivra"));
        QVERIFY(!instance.PrevInstance());
        DictFixture f(hindiPairs(40), englishPairs());
        f.forms.reset();
        f.forms = std::make_unique<DictForms>(&instance);
        f.forms->start();
        DictFixture::activate(f.hindi());

        struct Step
        {
            QStringList arguments;
            bool english;
            QString search;
            int top;
        };
        const QList<Step> steps{
            {{"water"}, true, "water", 4},
            {{QStringLiteral("पानी")}, false, "ikuh", 1},
            {{"Book"}, true, "book", 2},
            {{}, true, "book", 2},
        };
        for (const Step &step : steps) {
            const QByteArray name = step.arguments.join(QLatin1Char(' ')).toUtf8();
            QProcess later;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            later.setProcessEnvironment(env);
            later.start(QStringLiteral(NIVRA_PROGRAM), step.arguments);
            QVERIFY2(later.waitForStarted(), name.constData());
            // The running copy answers from this event loop.
            QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 30000);
            QCOMPARE(later.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.exitCode(), 0);
            DictWindow &shown = step.english ? f.english() : f.hindi();
            DictWindow &hidden = step.english ? f.hindi() : f.english();
            QTRY_VERIFY2(shown.isVisible() && shown.activated(), name.constData());
            QVERIFY2(!hidden.isVisible(), name.constData());
            QTRY_COMPARE(shown.controls().txtsearch->text(), step.search);
            QCOMPARE(shown.controls().cmbmain->TopIndex(), step.top);
        }
        f.forms.reset();
    }
};

QTEST_MAIN(StartWordTest)
#include "test_startword.moc"
