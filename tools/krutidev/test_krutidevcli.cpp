// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(NIVRA_KRUTIDEV_CLI), args);
    p.write(input);
    p.closeWriteChannel();
    Run r;
    if (!p.waitForFinished(30000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class TestKrutiDevCli : public QObject {
    Q_OBJECT
private slots:
    void convertsBothWays_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // Kruti Dev codes above 127 travel as their Windows-1252 characters,
        // encoded in UTF-8: code 216 is "Ø".
        QTest::newRow("to kruti") << QStringList{"--to-krutidev"} << QByteArray("क्रिया कार्य\nधर्म\n")
                                  << QByteArray("fØ;k dk;Z\n/keZ\n");
        QTest::newRow("to unicode") << QStringList{"-u"} << QByteArray("fØ;k dk;Z\n/keZ\n")
                                    << QByteArray("क्रिया कार्य\nधर्म\n");
        QTest::newRow("empty") << QStringList{"-k"} << QByteArray() << QByteArray();
        QTest::newRow("same option twice") << QStringList{"-k", "--to-krutidev"} << QByteArray("क")
                                           << QByteArray("d");
        QTest::newRow("no line break at the end") << QStringList{"-k"} << QByteArray("धर्म\nक") << QByteArray("/keZ\nd");
        QTest::newRow("blank lines kept") << QStringList{"-u"} << QByteArray("\n\nd\n\n") << QByteArray("\n\nक\n\n");
        QTest::newRow("foreign text is copied when reading kruti")
            << QStringList{"-u"} << QByteArray("d\xe0\xa4\x95") << QByteArray("कक");
    }
    void convertsBothWays()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        const Run r = run(args, input);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, output);
        QCOMPARE(r.err, QByteArray());
    }

    void refusesWhatItCannotConvert_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("invalid utf-8") << QStringList{"-u"} << QByteArray("d\xff\xfe") << 1
                                       << QByteArray("not valid UTF-8");
        QTest::newRow("no kruti code") << QStringList{"-k"} << QByteArray("क\nॐ नमः\n") << 1
                                       << QByteArray("line 2, column 1: U+0950");
        QTest::newRow("no kruti code after many lines")
            << QStringList{"-k"} << QByteArray("कमल\n").repeated(5000).append("ॐ\n") << 1
            << QByteArray("line 5001, column 1: U+0950");
        QTest::newRow("no direction") << QStringList{} << QByteArray("क") << 2 << QByteArray("Usage");
        QTest::newRow("both directions") << QStringList{"-k", "-u"} << QByteArray("क") << 2
                                         << QByteArray("choose one direction");
        QTest::newRow("unknown option") << QStringList{"--reverse"} << QByteArray("क") << 2
                                        << QByteArray("unknown option '--reverse'");
    }
    // Help and the version are answered on standard output, whatever else
    // the command line holds, and nothing is read or converted.
    void answersHelpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("output");
        const QByteArray version = QByteArray("nivra-krutidev ") + NIVRA_VERSION + '\n';
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-v after a direction") << QStringList{"-k", "-v"} << version;
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray("Usage: nivra-krutidev");
        QTest::newRow("-h") << QStringList{"-h", "-u"} << QByteArray("Usage: nivra-krutidev");
    }
    void answersHelpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, output);
        const Run r = run(args, QByteArray("d\n"));
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(output), r.out.constData());
        QCOMPARE(r.err, QByteArray());
    }

    // A full disk or a closed pipe is said, not taken for success; nothing
    // reaches the output of a refused conversion even when it is long.
    void aFailedWriteIsSaid_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("to kruti") << "-k";
        QTest::newRow("to unicode") << "-u";
    }
    void aFailedWriteIsSaid()
    {
        QFETCH(QString, option);
        QProcess p;
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(NIVRA_KRUTIDEV_CLI), {option});
        p.write(QByteArray(100000, 'd').append('\n'));
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(p.readAllStandardError().contains("cannot be written"), "no message");
    }

    void refusesWhatItCannotConvert()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const Run r = run(args, input);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestKrutiDevCli)
#include "test_krutidevcli.moc"
