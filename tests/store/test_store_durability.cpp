// SPDX-License-Identifier: GPL-3.0-or-later
#include "storefixture.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

using namespace nivra;
using namespace nivra::store;

class StoreDurabilityTest : public QObject
{
    Q_OBJECT

private slots:
    void aKilledWriterLeavesWholePairsNumberedWithoutGaps()
    {
        StoreFolder folder;
        OpenStore();
        CloseStore();

        qint64 previous = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(WRITER_CHILD), {});
            QVERIFY(writer.waitForReadyRead(20000));
            QTest::qWait(20 + int(QRandomGenerator::global()->bounded(200)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(20000));

            OpenStore();
            const TableQueries &t = hindiToEnglishQueries();
            Recordset rs;
            rs.Open(plainQuery(t, QStringLiteral("PRAGMA integrity_check")), StoreConnection);
            QCOMPARE(rs.Fields(0).toString(), QStringLiteral("ok"));
            rs.Open(plainQuery(t, t.allRows), StoreConnection, adOpenStatic, adLockOptimistic);
            qint64 expected = 1;
            while (!rs.isEOF()) {
                QCOMPARE(rs.Fields(QStringLiteral("Sno")).toLongLong(), expected);
                QCOMPARE(rs.Fields(QStringLiteral("Hindi_word")).toString(), QStringLiteral("h%1").arg(expected));
                QCOMPARE(rs.Fields(QStringLiteral("english_word")).toString(), QStringLiteral("e%1").arg(expected));
                ++expected;
                rs.MoveNext();
            }
            rs.Close();
            CloseStore();
            QVERIFY(expected - 1 >= previous);
            previous = expected - 1;
        }
        QVERIFY2(previous > 0, "the writer never wrote");
    }
};

QTEST_GUILESS_MAIN(StoreDurabilityTest)
#include "test_store_durability.moc"
