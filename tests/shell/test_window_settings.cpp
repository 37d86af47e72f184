// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/formwindow.h"
#include "shell/settingsstore.h"
#include "shell/twips.h"
#include "shell/windowsettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace nivra;

namespace {

const QString kApp = QStringLiteral("NivraSettingsTest");

QString settingsFile()
{
    return SettingsStore(kApp).fileName();
}

void writeSettingsFile(const QByteArray &text)
{
    const QString path = settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray readSettingsFile()
{
    QFile f(settingsFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A window and its option, placed where a test can tell a move from none.
struct Fixture
{
    FormWindow window;
    QRadioButton option;
    Fixture()
    {
        window.setObjectName(QStringLiteral("frmtest"));
        option.setObjectName(QStringLiteral("Opttest"));
        window.Move(1500, 1500, 6000, 4500);
    }
};

} // namespace

class WindowSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(settingsFile()); }

    void sectionsAndKeysMatchWithoutCase()
    {
        writeSettingsFile("[FRMDICT]\nLEFT=3825\ntop=2145\n[optphonetic]\nVALUE=True\n");
        SettingsStore store(kApp);
        QCOMPARE(store.GetSetting("frmdict", "Left", "x"), QStringLiteral("3825"));
        QCOMPARE(store.GetSetting("Frmdict", "TOP", "x"), QStringLiteral("2145"));
        QCOMPARE(store.GetSetting("Optphonetic", "value", "x"), QStringLiteral("True"));
        QCOMPARE(store.GetSetting("frmdict", "Width", "default"), QStringLiteral("default"));

        // A save lands on the spelling the file already has, never beside it.
        store.SaveSetting("frmdict", "Left", "15");
        store.sync();
        const QByteArray text = readSettingsFile();
        QVERIFY(text.contains("LEFT=15"));
        QVERIFY(!text.contains("Left="));
        QVERIFY(!text.contains("[frmdict]"));
    }

    // The settings file may hold the store's password: one the program
    // makes is its user's alone; one that was there keeps its mode.
    void aNewSettingsFileIsPrivate()
    {
        {
            SettingsStore store(kApp);
            store.SaveSetting(QStringLiteral("frmdict"), QStringLiteral("Left"), QStringLiteral("10"));
            store.sync();
        }
        QCOMPARE(QFile::permissions(settingsFile()) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
        const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                          | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(settingsFile(), shared));
        {
            SettingsStore store(kApp);
            store.SaveSetting(QStringLiteral("frmdict"), QStringLiteral("Left"), QStringLiteral("20"));
        }
        QCOMPARE(QFile::permissions(settingsFile()), shared);
    }

    void placementAndOptionSurviveARestart()
    {
        {
            Fixture f;
            f.window.Move(3825, 2145, 7170, 8340);
            f.option.setChecked(true);
            SaveWindowSettings(kApp, f.window, f.option);
        }
        SettingsStore store(kApp);
        QCOMPARE(store.GetSetting("frmtest", "Left", ""), QStringLiteral("3825"));
        QCOMPARE(store.GetSetting("frmtest", "Top", ""), QStringLiteral("2145"));
        QCOMPARE(store.GetSetting("frmtest", "Width", ""), QStringLiteral("7170"));
        QCOMPARE(store.GetSetting("frmtest", "Height", ""), QStringLiteral("8340"));
        QCOMPARE(store.GetSetting("frmtest", "WindowState", ""), QStringLiteral("0"));
        QCOMPARE(store.GetSetting("Opttest", "value", ""), QStringLiteral("True"));

        Fixture g;
        RestoreWindowSettings(kApp, g.window, g.option);
        QCOMPARE(g.window.Left(), 3825.0);
        QCOMPARE(g.window.Top(), 2145.0);
        QCOMPARE(g.window.frameGeometry().topLeft(), QPoint(twipsToPixelsX(3825), twipsToPixelsY(2145)));
        QVERIFY(g.option.isChecked());
    }

    void markerTopsSurviveWholePixels_data()
    {
        QTest::addColumn<double>("top");
        QTest::newRow("105") << 105.0;
        QTest::newRow("106") << 106.0;
    }
    void markerTopsSurviveWholePixels()
    {
        QFETCH(double, top);
        {
            Fixture f;
            f.window.SetTop(top);
            QCOMPARE(f.window.Top(), top);
            SaveWindowSettings(kApp, f.window, f.option);
        }
        Fixture g;
        RestoreWindowSettings(kApp, g.window, g.option);
        QCOMPARE(g.window.Top(), top);
    }

    void aFirstRunChangesNothing()
    {
        Fixture f;
        f.option.setChecked(true);
        const QRect before = f.window.frameGeometry();
        RestoreWindowSettings(kApp, f.window, f.option);
        QCOMPARE(f.window.frameGeometry(), before);
        QCOMPARE(f.window.WindowState(), 0);
        QVERIFY(f.option.isChecked());
    }

    void aBadValueFailsOnlyItsOwnStep_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("option");
        const QByteArray good = "Left=3000\nTop=2400\nWidth=6000\nHeight=4500\n";
        QTest::newRow("left not a number") << QByteArray("[frmtest]\nLeft=abc\nTop=2400\nWidth=6000\nHeight=4500\nWindowState=2\n[Opttest]\nvalue=True\n")
                                           << false << 2 << true;
        QTest::newRow("height empty") << QByteArray("[frmtest]\nLeft=3000\nTop=2400\nWidth=6000\nHeight=\nWindowState=2\n[Opttest]\nvalue=True\n")
                                      << false << 2 << true;
        QTest::newRow("state out of range") << QByteArray("[frmtest]\n" + good + "WindowState=7\n[Opttest]\nvalue=True\n")
                                            << true << 0 << true;
        QTest::newRow("state not a number") << QByteArray("[frmtest]\n" + good + "WindowState=big\n[Opttest]\nvalue=True\n")
                                            << true << 0 << true;
        QTest::newRow("value not a Boolean") << QByteArray("[frmtest]\n" + good + "WindowState=1\n[Opttest]\nvalue=maybe\n")
                                             << true << 1 << false;
        QTest::newRow("value in other case") << QByteArray("[frmtest]\n" + good + "[Opttest]\nValue=TRUE\n")
                                             << true << 0 << true;
    }
    void aBadValueFailsOnlyItsOwnStep()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, moved);
        QFETCH(int, state);
        QFETCH(bool, option);
        writeSettingsFile(file);
        Fixture f;
        RestoreWindowSettings(kApp, f.window, f.option);
        QCOMPARE(f.window.Left(), moved ? 3000.0 : 1500.0);
        QCOMPARE(f.window.WindowState(), state);
        QCOMPARE(f.option.isChecked(), option);
    }

    void aPositionOnNoScreenComesOntoThePrimaryScreen()
    {
        writeSettingsFile("[frmtest]\nLeft=300000\nTop=1500\nWidth=6000\nHeight=4500\n");
        Fixture f;
        RestoreWindowSettings(kApp, f.window, f.option);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(avail.contains(f.window.frameGeometry().topLeft()));
        QVERIFY(avail.contains(f.window.frameGeometry().topRight()));
        // The coordinate that was on the screen stays.
        QCOMPARE(f.window.Top(), 1500.0);

        writeSettingsFile("[frmtest]\nLeft=-90000\nTop=-90000\nWidth=6000\nHeight=4500\n");
        RestoreWindowSettings(kApp, f.window, f.option);
        QVERIFY(avail.contains(f.window.frameGeometry().topLeft()));

        // Places no screen could hold, from a damaged file, too.
        for (const char *far : {"32212254720", "-32212254720", "1e300", "-inf", "nan"}) {
            writeSettingsFile(QByteArray("[frmtest]\nLeft=") + far + "\nTop=" + far + "\nWidth=6000\nHeight=4500\n");
            RestoreWindowSettings(kApp, f.window, f.option);
            QVERIFY2(avail.contains(f.window.frameGeometry().topLeft()), far);
        }
    }

    void aMinimisedOrMaximisedWindowStartsAndKeepsItsFixedSize_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("minimised") << 1;
        QTest::newRow("maximised") << 2;
    }
    void aMinimisedOrMaximisedWindowStartsAndKeepsItsFixedSize()
    {
        QFETCH(int, state);
        writeSettingsFile("[frmtest]\nLeft=1500\nTop=1500\nWidth=6000\nHeight=4500\nWindowState=" + QByteArray::number(state) + "\n");
        Fixture f;
        RestoreWindowSettings(kApp, f.window, f.option);
        QCOMPARE(f.window.WindowState(), state);
        f.window.SetHeight(8340);
        f.window.SetWidth(7170);
        f.window.show();
        QCOMPARE(f.window.WindowState(), state);
        f.window.SetWindowState(0);
        QCOMPARE(f.window.Width(), 7170.0);
        QCOMPARE(f.window.Height(), 8340.0);
    }

    void aStoredModeOfNeitherClearsBothButtons()
    {
        writeSettingsFile("[Opta]\nvalue=False\n[Optb]\nvalue=False\n");
        QWidget parent;
        QRadioButton a(&parent), b(&parent);
        a.setObjectName(QStringLiteral("Opta"));
        b.setObjectName(QStringLiteral("Optb"));
        a.setChecked(true);
        FormWindow w;
        w.setObjectName(QStringLiteral("frmtest"));
        RestoreWindowSettings(kApp, w, a);
        RestoreWindowSettings(kApp, w, b);
        QVERIFY(!a.isChecked());
        QVERIFY(!b.isChecked());
        // The two still form one group afterwards.
        a.setChecked(true);
        b.setChecked(true);
        QVERIFY(!a.isChecked());
    }

    void textConversions()
    {
        double n = 0;
        QVERIFY(parseNumber(QStringLiteral(" 3825 "), &n));
        QCOMPARE(n, 3825.0);
        QVERIFY(!parseNumber(QStringLiteral("12px"), &n));
        QCOMPARE(numberText(3825), QStringLiteral("3825"));
        QCOMPARE(numberText(106.5), QStringLiteral("106.5"));
        bool b = false;
        QVERIFY(parseBoolean(QStringLiteral("true"), &b) && b);
        QVERIFY(parseBoolean(QStringLiteral("False"), &b) && !b);
        QVERIFY(parseBoolean(QStringLiteral("-1"), &b) && b);
        QVERIFY(!parseBoolean(QStringLiteral("yes"), &b));
    }
};

QTEST_MAIN(WindowSettingsTest)
#include "test_window_settings.moc"
