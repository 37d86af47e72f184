// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include <QProcess>
#include <QtTest>

using namespace nivra;

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreWordsOptionsOrQtsOwn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("word");
        const int run = CommandLine::Run;
        QTest::newRow("nothing") << QStringList{} << run << QString();
        QTest::newRow("several words are one search") << QStringList{"hot ", " water"} << run << "hot water";
        QTest::newRow("a word may follow --") << QStringList{"--", "-ism", "--help"} << run << "-ism --help";
        QTest::newRow("help after words") << QStringList{"water", "--help"} << int(CommandLine::Help) << QString();
        QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Help) << QString();
        QTest::newRow("-v") << QStringList{"-v", "water"} << int(CommandLine::Version) << QString();
        QTest::newRow("--version") << QStringList{"--version"} << int(CommandLine::Version) << QString();
        // Qt reads these for itself; their values are not words.
        QTest::newRow("Qt's option and its value") << QStringList{"-platform", "offscreen", "water"} << run << "water";
        QTest::newRow("Qt's option, two dashes") << QStringList{"--style", "fusion", "water"} << run << "water";
        QTest::newRow("Qt's option with =") << QStringList{"-style=fusion", "water"} << run << "water";
        QTest::newRow("Qt's flag") << QStringList{"water", "-reverse"} << run << "water";
        QTest::newRow("a flag takes no value") << QStringList{"-reverse=1"} << int(CommandLine::Wrong) << QString();
        QTest::newRow("unknown option") << QStringList{"water", "--frobnicate"} << int(CommandLine::Wrong)
                                        << QString();
        QTest::newRow("unknown before help") << QStringList{"-x", "--help"} << int(CommandLine::Wrong) << QString();
    }
    void argumentsAreWordsOptionsOrQtsOwn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, word);
        const CommandLine command = parseCommandLine(arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.word, word);
        if (action == CommandLine::Wrong)
            QVERIFY2(command.problem.startsWith(QStringLiteral("unknown option '-")), qPrintable(command.problem));
    }

    // Whatever comes from outside, the search is one line of plain text of
    // bounded length.
    void wordsFromOutsideAreOneBoundedLine_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::newRow("line breaks and tabs") << QStringList{"hot\r\nwater\tbottle"} << "hot water bottle";
        QTest::newRow("control characters") << QStringList{QStringLiteral("wa\x01ter\x7f\u0085")} << "water";
        QTest::newRow("only blanks") << QStringList{" ", "\n"} << QString();
        QTest::newRow("Devanagari marks and joiners kept")
            << QStringList{QStringLiteral("\u0915\u094d\u200d\u0937")} << QStringLiteral("\u0915\u094d\u200d\u0937");
        QTest::newRow("over-long") << QStringList{QString(1500, QLatin1Char('a'))} << QString(1000, QLatin1Char('a'));
        QTest::newRow("cut at a blank") << QStringList{QString(999, QLatin1Char('a')), "bc"}
                                        << QString(999, QLatin1Char('a'));
        QTest::newRow("never half a character")
            << QStringList{QString(999, QLatin1Char('a')) + QStringLiteral("\U0001F600")}
            << QString(999, QLatin1Char('a'));
    }
    void wordsFromOutsideAreOneBoundedLine()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QCOMPARE(lookupText(words), text);
    }

    // Answered before anything reaches for a display: with none at all (no
    // X or Wayland display, no platform chosen) a window would end the run.
    void theProgramAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray version = QByteArray("nivra ") + NIVRA_VERSION + '\n';
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: nivra [OPTION]") << QByteArray();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << QByteArray("Usage: nivra [OPTION]") << QByteArray();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QByteArray();
        QTest::newRow("-v") << QStringList{"water", "-v"} << 0 << version << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--bogus", "water"} << 2 << QByteArray()
                                        << QByteArray("nivra: unknown option '--bogus'\n\nUsage: nivra [OPTION]");
    }
    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(NIVRA_PROGRAM), arguments);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        const QByteArray said = p.readAllStandardOutput();
        const QByteArray complained = p.readAllStandardError();
        QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), said.constData());
        QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err), complained.constData());
        // The help names what the user can set.
        if (arguments.first() == QLatin1String("--help")) {
            for (const char *named : {"NIVRA_STORE_DIR", "NIVRA_STORE_PASSWORD", "Nivra.ini", "--version"})
                QVERIFY2(said.contains(named), named);
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
