// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "shell/programend.h"
#include "shell/settingsstore.h"
#include "shell/twips.h"
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/erpstore.h"
#include "store/storeconfig.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace nivra;

namespace {

QString settingsFile()
{
    return SettingsStore(QStringLiteral("Nivra")).fileName();
}

void writeSettings(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile f(settingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString setting(const QString &section, const QString &key)
{
    return SettingsStore(QStringLiteral("Nivra")).GetSetting(section, key, QStringLiteral("<none>"));
}

// Runs an unload handler, catching the end of the program it asks for.
int unload(DictWindow &w)
{
    int code = -1;
    setEndProgramHandler([&code](int c) { code = c; });
    try {
        w.Form_Unload();
    } catch (const ProgramEnded &) {
    }
    setEndProgramHandler({});
    return code;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_store;

    // Starts the program on the store in `folder`, catching the end of the
    // program and what was reported to the user on the way.
    std::pair<int, QString> startOn(const QString &folder)
    {
        qputenv("NIVRA_STORE_DIR", folder.toLocal8Bit());
        QString reported;
        int ended = -1;
        {
            DictForms forms;
            forms.setFatalReporter([&reported](const QString &m) { reported = m; });
            setEndProgramHandler([&ended](int c) { ended = c; });
            forms.start();
            [&] { QTRY_VERIFY(forms.frmdict().activated()); }();
            setEndProgramHandler({});
        }
        qputenv("NIVRA_STORE_DIR", m_store.path().toLocal8Bit());
        return {ended, reported};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_store.isValid());
        qputenv("NIVRA_STORE_DIR", m_store.path().toLocal8Bit());
        // Made here, so that no start below makes it and says so.
        store::Connection made;
        made.Open(store::storeConnectionString());
    }

    // A start that finds no store makes an empty one and says so once,
    // naming it and how to add words; a second window's start says nothing.
    void aNewStoreIsSaidOnce()
    {
        QTemporaryDir fresh;
        qputenv("NIVRA_STORE_DIR", fresh.path().toLocal8Bit());
        QStringList said;
        {
            DictForms forms;
            forms.setNoticeReporter([&said](const QString &m) { said << m; });
            forms.start();
            QTRY_VERIFY(forms.frmdict().activated());
            forms.frmengdict().show();
            QTRY_VERIFY(forms.frmengdict().activated());
        }
        qputenv("NIVRA_STORE_DIR", m_store.path().toLocal8Bit());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(fresh.filePath(QStringLiteral("Divev.mdb")))), qPrintable(said.first()));
        QVERIFY2(said.first().contains(QStringLiteral("Add New Word")), qPrintable(said.first()));
        QCOMPARE(QFile::permissions(fresh.filePath(QStringLiteral("Divev.mdb"))) & 0x0FFF,
                 QFile::ReadUser | QFile::WriteUser);
    }

    void init()
    {
        QFile::remove(settingsFile());
        CloseStore();
    }

    void aFirstStartShowsTheHindiWindowAtItsFixedSize()
    {
        DictForms forms;
        forms.start();
        DictWindow &hindi = forms.frmdict();
        DictWindow &english = forms.frmengdict();
        QVERIFY(QTest::qWaitForWindowExposed(&hindi));
        QVERIFY(hindi.isVisible());
        QVERIFY(!english.isVisible());
        QCOMPARE(hindi.windowTitle(), QStringLiteral("Nivra Hindi to English Dictionary"));
        QCOMPARE(english.windowTitle(), QStringLiteral("Nivra English to Hindi Dictionary"));
        QCOMPARE(hindi.Width(), 7170.0);
        QCOMPARE(hindi.Height(), 8340.0);
        QCOMPARE(hindi.frameGeometry().size(), twipsToPixels(7170, 8340));
        QCOMPARE(english.Width(), 7275.0);
        QCOMPARE(english.Height(), 5370.0);
        // The user cannot resize them.
        QCOMPARE(hindi.minimumSize(), hindi.maximumSize());
        QVERIFY(forms.option(QStringLiteral("Optphonetic")).isChecked());
        QVERIFY(!forms.option(QStringLiteral("Optdevnagari")).isChecked());

        // Its first activation opens the store, once.
        QTRY_VERIFY(hindi.activated());
        QVERIFY(StoreConnection && StoreConnection->State() == store::adStateOpen);
        QVERIFY(QFile::exists(m_store.path() + QStringLiteral("/Divev.mdb")));
        const auto first = StoreConnection;
        hindi.Form_Activate();
        QCOMPARE(StoreConnection, first);
    }

    void closingTheHindiWindowSavesBothWindowsAndBothModes()
    {
        {
            DictForms forms;
            forms.start();
            DictWindow &hindi = forms.frmdict();
            hindi.Move(3825, 2145, hindi.Width(), hindi.Height());
            forms.option(QStringLiteral("Optdevnagari")).setChecked(true);
            QTRY_VERIFY(hindi.activated());
            QCOMPARE(unload(hindi), 0);
            QVERIFY(!StoreConnection);
        }
        QCOMPARE(setting("frmdict", "Left"), QStringLiteral("3825"));
        QCOMPARE(setting("frmdict", "Top"), QStringLiteral("2145"));
        QCOMPARE(setting("frmdict", "Width"), QStringLiteral("7170"));
        QCOMPARE(setting("frmdict", "WindowState"), QStringLiteral("0"));
        QCOMPARE(setting("frmengdict", "Top"), QStringLiteral("105"));
        QCOMPARE(setting("Optphonetic", "value"), QStringLiteral("False"));
        QCOMPARE(setting("Optdevnagari", "value"), QStringLiteral("True"));
        QCOMPARE(setting("Option1", "value"), QStringLiteral("<none>"));

        // The next start puts everything back.
        DictForms again;
        again.start();
        QVERIFY(again.frmdict().isVisible());
        QVERIFY(!again.frmengdict().isVisible());
        QCOMPARE(again.frmdict().Left(), 3825.0);
        QCOMPARE(again.frmdict().Top(), 2145.0);
        QVERIFY(again.option(QStringLiteral("Optdevnagari")).isChecked());
        QVERIFY(!again.option(QStringLiteral("Optphonetic")).isChecked());
    }

    void closingTheEnglishWindowBringsItUpFirstNextTime()
    {
        {
            DictForms forms;
            forms.start();
            forms.frmdict().hide();
            forms.frmengdict().show();
            QCOMPARE(unload(forms.frmengdict()), 0);
        }
        QCOMPARE(setting("frmengdict", "Top"), QStringLiteral("106"));
        // The next start reads the English window's words ahead.
        QCOMPARE(DictForms::firstListQuery().text,
                 store::plainQuery(store::englishToHindiQueries(), store::englishToHindiQueries().listHeadwords).text);
        QVERIFY(setting("Option1", "value") != QStringLiteral("<none>"));
        // The Hindi window's placement and the input modes are not saved on this path.
        QCOMPARE(setting("frmdict", "Left"), QStringLiteral("<none>"));
        QCOMPARE(setting("Optphonetic", "value"), QStringLiteral("<none>"));

        DictForms forms;
        forms.start();
        QVERIFY(forms.frmengdict().isVisible());
        QVERIFY(!forms.frmdict().isVisible());
        QVERIFY(forms.frmdict().hiddenAtLoad());
        QCOMPARE(forms.frmengdict().Top(), 106.0);
        QCOMPARE(forms.frmengdict().Width(), 7275.0);
        QCOMPARE(forms.frmengdict().Height(), 5370.0);
        QTRY_VERIFY(forms.frmengdict().activated());
        QVERIFY(!forms.frmdict().activated());
    }

    void onlyTheMarkerOf106ChangesTheFirstWindow_data()
    {
        QTest::addColumn<QByteArray>("top");
        QTest::newRow("105") << QByteArray("105");
        QTest::newRow("an old position") << QByteArray("2400");
        QTest::newRow("not a number") << QByteArray("high");
        QTest::newRow("106.4") << QByteArray("106.4");
    }
    void onlyTheMarkerOf106ChangesTheFirstWindow()
    {
        QFETCH(QByteArray, top);
        writeSettings("[frmengdict]\nLeft=1500\nTop=" + top + "\nWidth=7275\nHeight=5370\n");
        QCOMPARE(DictForms::firstListQuery().text,
                 store::plainQuery(store::hindiToEnglishQueries(), store::hindiToEnglishQueries().listHeadwords).text);
        DictForms forms;
        forms.start();
        QVERIFY(forms.frmdict().isVisible());
        QVERIFY(!forms.frmengdict().isVisible());
    }

    void aStoredMinimisedOrMaximisedStateNeverStopsTheStart_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("minimised") << 1;
        QTest::newRow("maximised") << 2;
    }
    void aStoredMinimisedOrMaximisedStateNeverStopsTheStart()
    {
        QFETCH(int, state);
        writeSettings("[FRMDICT]\nLEFT=1500\ntop=1200\nWidth=9000\nHeight=9000\nwindowstate=" + QByteArray::number(state) + "\n");
        DictForms forms;
        forms.start();
        QTRY_COMPARE(forms.frmdict().WindowState(), state);
        QVERIFY(forms.frmdict().isVisible());
        forms.frmdict().SetWindowState(0);
        QCOMPARE(forms.frmdict().Left(), 1500.0);
        QCOMPARE(forms.frmdict().Top(), 1200.0);
        QCOMPARE(forms.frmdict().Width(), 7170.0);
        QCOMPARE(forms.frmdict().Height(), 8340.0);
    }

    void aLaterCopyBringsTheVisibleWindowBack()
    {
        DictForms forms;
        forms.start();
        DictWindow &hindi = forms.frmdict();
        hindi.showMinimized();
        QVERIFY(hindi.isMinimized());
        forms.bringToFront();
        QVERIFY(!hindi.isMinimized());
        QVERIFY(hindi.isVisible());
        QVERIFY(!forms.frmengdict().isVisible());
    }

    void theExitPathEndsWithoutSavingAnything()
    {
        DictForms forms;
        forms.start();
        forms.frmdict().Move(4500, 3000, 7170, 8340);
        QTRY_VERIFY(forms.frmdict().activated());
        int ended = -1;
        setEndProgramHandler([&ended](int c) { ended = c; });
        try {
            forms.endWithoutSaving();
        } catch (const ProgramEnded &) {
        }
        setEndProgramHandler({});
        QCOMPARE(ended, 0);
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(!StoreConnection);
    }

    void anUnopenableStoreIsReportedAndEndsTheStart()
    {
        QTemporaryDir bad;
        QVERIFY(bad.isValid());
        QFile junk(bad.path() + QStringLiteral("/Divev.mdb"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, '\x5a'));
        junk.close();
        const auto [ended, reported] = startOn(bad.path());
        QCOMPARE(ended, 1);
        QVERIFY2(reported.contains(QDir::toNativeSeparators(junk.fileName())), qPrintable(reported));
        QVERIFY(reported.contains(QStringLiteral("not a word store")));
    }

    // A store another program has opened a gap in would show every later
    // word with another's translation: the start ends, naming the first
    // missing number and the command that mends it.
    void aStoreWithAGapEndsTheStartWithTheWayOut()
    {
        QTemporaryDir gapped;
        QVERIFY(gapped.isValid());
        {
            store::Connection c;
            c.Open(store::buildConnectionString(gapped.path(), store::storePassword()));
            c.execute("INSERT INTO dict VALUES (1, 'vkx', 'fire'), (2, 'ikuh', 'water'), (3, 'dey', 'lotus')");
            c.execute("DROP TRIGGER dict_no_delete; DELETE FROM dict WHERE Sno = 2");
        }
        const auto [ended, reported] = startOn(gapped.path());
        QCOMPARE(ended, 1);
        QVERIFY2(reported.contains(QStringLiteral("word number 2 of table dict is missing")), qPrintable(reported));
        QVERIFY2(reported.contains(QStringLiteral("nivra-store renumber")), qPrintable(reported));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
