// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/storeconfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

using namespace nivra::store;

namespace {

QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QStringList rows(Connection &c, const char *sql)
{
    QStringList out;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(c.handle(), sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
        out << row.join(QLatin1Char('|'));
    }
    sqlite3_finalize(statement);
    return out;
}

QProcess *run(const QStringList &args)
{
    auto *tool = new QProcess;
    tool->start(QStringLiteral(NIVRA_STORE_TOOL), args);
    tool->waitForFinished(60000);
    return tool;
}

} // namespace

class StoreToolTest : public QObject
{
    Q_OBJECT
private slots:
    // A store with gaps made by another program gets a copy numbered 1 ..
    // N in the same order; the store itself stays as it was.
    void renumberWritesAGaplessCopyBeside()
    {
        QTemporaryDir dir;
        const QString store = dir.path() + QStringLiteral("/Divev.mdb");
        {
            Connection c;
            c.Open(buildConnectionString(dir.path(), storePassword()));
            c.execute("INSERT INTO dict VALUES (1, 'w1', 'e1'), (2, 'w2', 'e2'), (3, 'w3', 'e3'), (4, 'w4', 'e4')");
            c.execute("INSERT INTO Dicteng VALUES (1, 'apple', 'lsc'), (2, 'boat', 'uko')");
            // Another program, with the store's protection taken away.
            c.execute("DROP TRIGGER dict_no_delete; DELETE FROM dict WHERE Sno IN (1, 3)");
        }
        const QByteArray before = digest(store);
        std::unique_ptr<QProcess> tool(run({QStringLiteral("renumber"), store}));
        QCOMPARE(tool->exitCode(), 0);
        QCOMPARE(digest(store), before);
        const QString copy = dir.path() + QStringLiteral("/Divev-renumbered.mdb");
        QVERIFY(QFileInfo::exists(copy));

        QTemporaryDir check;
        QVERIFY(QFile::copy(copy, check.path() + QStringLiteral("/Divev.mdb")));
        Connection c;
        c.Open(buildConnectionString(check.path(), storePassword()));
        QCOMPARE(rows(c, "SELECT Sno, Hindi_word, english_word FROM dict ORDER BY Sno"),
                 (QStringList{"1|w2|e2", "2|w4|e4"}));
        QCOMPARE(rows(c, "SELECT Sno, english_word, Hindi_word FROM Dicteng ORDER BY Sno"),
                 (QStringList{"1|apple|lsc", "2|boat|uko"}));
        c.Close();

        // A copy already there is never overwritten.
        std::unique_ptr<QProcess> again(run({QStringLiteral("renumber"), store}));
        QCOMPARE(again->exitCode(), 1);
        QVERIFY(again->readAllStandardError().contains("already exists"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Divev-renumbered.mdb", "Divev.mdb"}));
    }

    void usageOnBadArguments()
    {
        std::unique_ptr<QProcess> tool(run({QStringLiteral("frobnicate")}));
        QCOMPARE(tool->exitCode(), 2);
        QVERIFY(tool->readAllStandardError().contains("Usage: nivra-store renumber"));
    }
};

QTEST_MAIN(StoreToolTest)
#include "test_storetool.moc"
