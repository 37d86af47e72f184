// SPDX-License-Identifier: GPL-3.0-or-later
#include "storefixture.h"

#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/leftovers.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"
#include "store/wordpairs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>
#include <sys/stat.h>

using namespace nivra;
using namespace nivra::store;

namespace {

QByteArray digest(const QString &path)
{
    // A pipe would wait for a writer: it has no contents to compare.
    if (!QFileInfo(path).isFile())
        return QFileInfo(path).exists() ? QByteArray("not a file") : QByteArray();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store and its journal as a crash in the middle of a write leaves them:
// copied while a transaction that has already spilled changed pages into
// the store file is still open. Made in a folder of its own.
struct InterruptedWrite {
    QByteArray store;
    QByteArray journal;
};

InterruptedWrite interruptedWrite()
{
    QTemporaryDir dir;
    const QByteArray folderBefore = qgetenv("NIVRA_STORE_DIR");
    qputenv("NIVRA_STORE_DIR", dir.path().toLocal8Bit());
    InterruptedWrite out;
    {
        Connection c;
        c.Open(storeConnectionString());
        c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                  "INSERT INTO dict SELECT i, 'word ' || i, printf('%.200c', 'm') FROM n");
        c.execute("PRAGMA cache_size = 2");
        c.execute("BEGIN");
        c.execute("UPDATE dict SET english_word = 'changed'");
        const QString file = dir.path() + QStringLiteral("/Divev.mdb");
        out.store = readBytes(file);
        out.journal = readBytes(file + QStringLiteral("-journal"));
        c.execute("ROLLBACK");
    }
    qputenv("NIVRA_STORE_DIR", folderBefore);
    return out;
}

qint64 countWhere(const char *sql)
{
    Recordset rs;
    rs.Open(plainQuery(hindiToEnglishQueries(), QString::fromLatin1(sql)), StoreConnection);
    return rs.Fields(0).toLongLong();
}

QString openFailureText()
{
    try {
        OpenStore();
    } catch (const StoreError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class StoreFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // What a killed builder left behind goes at the next start; a build
    // still running, the store itself and other files stay.
    void halfBuiltStoresOfEndedRunsAreRemoved()
    {
        StoreFolder folder;
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const QString endedPid = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
        const QString runningPid = QString::number(QCoreApplication::applicationPid());
        const QDir dir(folder.path());
        writeBytes(dir.filePath(QStringLiteral(".Divev.mdb.new-") + endedPid), "half");
        writeBytes(dir.filePath(QStringLiteral(".Divev.mdb.new-") + endedPid + QStringLiteral("-journal")), "half");
        writeBytes(dir.filePath(QStringLiteral(".Divev.mdb.new-notes")), "mine");
        QVERIFY(dir.mkpath(QStringLiteral(".Divev-building-") + endedPid + QStringLiteral("/inner")));
        QVERIFY(dir.mkpath(QStringLiteral(".Divev-building-") + runningPid));

        OpenStore(); // creates the store, sweeping both kinds of leftover

        QStringList left = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected = {QStringLiteral(".Divev-building-") + runningPid,
                                QStringLiteral(".Divev.mdb.new-notes"), QStringLiteral("Divev.mdb")};
        expected.sort();
        QCOMPARE(left.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }

    void aMissingStoreIsCreatedEncryptedWithEmptyTables()
    {
        StoreFolder folder;
        OpenStore();
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QVERIFY(QFile::exists(folder.file()));
        QFile f(folder.file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));
        f.close();
        QCOMPARE(readColumn(hindiToEnglishQueries(), hindiToEnglishQueries().listHeadwords), QStringList());
        QCOMPARE(readColumn(englishToHindiQueries(), englishToHindiQueries().listHeadwords), QStringList());
        // Nothing but the store is left in the folder, readable by its owner alone.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Divev.mdb"}));
        QCOMPARE(QFile::permissions(folder.file()) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);

        // The command-line tool opens it with the same password.
        QProcess cli;
        cli.start(QStringLiteral("sqlcipher"),
                  {QStringLiteral("-cmd"), QStringLiteral("PRAGMA key='keep all words close'"), folder.file(),
                   QStringLiteral("select count(*) from dict;")});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.readAllStandardOutput().trimmed(), QByteArray("0"));
    }

    void anUnopenableStoreIsReportedAndLeftUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "wrong password" << "password is wrong";
        QTest::newRow("plain SQLite") << "plain" << "plain SQLite database";
        QTest::newRow("random bytes") << "random" << "not a word store";
        QTest::newRow("empty file") << "empty" << "no word tables";
        QTest::newRow("a column missing") << "columns" << "table Dicteng has no column hindi_word";
        QTest::newRow("a folder") << "folder" << "folder";
        QTest::newRow("a named pipe") << "pipe" << "not a regular file";
        QTest::newRow("locked") << "locked" << "locked";
    }
    void anUnopenableStoreIsReportedAndLeftUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        StoreFolder folder;
        std::shared_ptr<Connection> holder;

        if (kind == QLatin1String("wrong password")) {
            createEmptyStore(folder.file(), QStringLiteral("another password"));
        } else if (kind == QLatin1String("plain")) {
            QProcess cli;
            cli.start(QStringLiteral("sqlcipher"), {folder.file(), QStringLiteral("create table dict(a); create table dicteng(b);")});
            QVERIFY(cli.waitForFinished(20000));
            QCOMPARE(cli.exitCode(), 0);
        } else if (kind == QLatin1String("random")) {
            QByteArray bytes(8192, '\0');
            for (char &c : bytes)
                c = char(QRandomGenerator::global()->generate());
            writeBytes(folder.file(), bytes);
        } else if (kind == QLatin1String("empty")) {
            writeBytes(folder.file(), QByteArray());
        } else if (kind == QLatin1String("columns")) {
            Connection c;
            c.Open(storeConnectionString());
            c.execute("DROP TABLE Dicteng; CREATE TABLE Dicteng (Sno INTEGER PRIMARY KEY, english_word TEXT, hindi TEXT)");
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(folder.file()).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Divev.mdb")));
        } else if (kind == QLatin1String("locked")) {
            holder = std::make_shared<Connection>();
            holder->Open(storeConnectionString());
            holder->execute("BEGIN EXCLUSIVE");
            holder->execute("INSERT INTO dict VALUES (1, 'a', 'b')");
        }
        const QByteArray before = digest(folder.file());

        const QString message = openFailureText();
        QVERIFY2(message.contains(QDir::toNativeSeparators(folder.file())), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("keep all words close")));
        QVERIFY(!StoreConnection || StoreConnection->State() == adStateClosed);
        QCOMPARE(digest(folder.file()), before);
        QVERIFY(QFileInfo::exists(folder.file()));
        if (holder)
            holder->execute("ROLLBACK");
    }

    // A journal left by a write that was cut short goes back into its own
    // store. One that is not the store's own (copied in with another store,
    // say) never overwrites it, and a store refused for any reason keeps
    // itself and its journal byte for byte.
    void aLeftoverJournalGoesOnlyIntoItsOwnStore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("its own journal") << "own";
        QTest::newRow("another store's journal") << "foreign";
        QTest::newRow("its own journal, wrong password") << "wrong password";
    }
    void aLeftoverJournalGoesOnlyIntoItsOwnStore()
    {
        QFETCH(QString, kind);
        const InterruptedWrite cut = interruptedWrite();
        QVERIFY(!cut.journal.isEmpty());
        StoreFolder folder;
        const QString journal = folder.file() + QStringLiteral("-journal");
        if (kind == QLatin1String("foreign")) {
            // A store of the same size, so the journal's pages land on its own.
            Connection other;
            other.Open(storeConnectionString());
            other.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO dict SELECT i, 'other ' || i, printf('%.200c', 'o') FROM n");
        } else {
            writeBytes(folder.file(), cut.store);
        }
        writeBytes(journal, cut.journal);
        if (kind == QLatin1String("wrong password"))
            qputenv("NIVRA_STORE_PASSWORD", "not the password");
        const QByteArray storeBefore = digest(folder.file());
        const QByteArray journalBefore = digest(journal);

        const QString message = openFailureText();
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        if (kind == QLatin1String("own")) {
            QCOMPARE(message, QString());
            QCOMPARE(countWhere("SELECT COUNT(*) FROM dict"), 2000);
            QCOMPARE(countWhere("SELECT COUNT(*) FROM dict WHERE english_word = 'changed'"), 0);
            QVERIFY(!QFileInfo::exists(journal));
        } else {
            QVERIFY2(!message.isEmpty(), "the store opened");
            QVERIFY2(message.contains(QDir::toNativeSeparators(folder.file())), qPrintable(message));
            if (kind == QLatin1String("foreign"))
                QVERIFY2(message.contains(QStringLiteral("Divev.mdb-journal")), qPrintable(message));
            QCOMPARE(digest(folder.file()), storeBefore);
            QCOMPARE(digest(journal), journalBefore);
            // Once the stray journal is moved away, the store opens whole.
            if (kind == QLatin1String("foreign")) {
                QVERIFY(QFile::remove(journal));
                OpenStore();
                QCOMPARE(countWhere("SELECT COUNT(*) FROM dict WHERE Hindi_word LIKE 'other %'"), 2000);
            }
        }
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral(".Divev.mdb.recovering-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A start killed while it recovered the store left the copy it took
    // first: the next start puts it back before anything else.
    void aRecoveryCutShortIsUndoneAtTheNextStart()
    {
        StoreFolder folder;
        OpenStore();
        appendPairs(hindiToEnglishQueries(), {{"kal", "tomorrow"}});
        CloseStore();
        const QByteArray whole = readBytes(folder.file());
        // A process number no process has.
        const QString copy = folder.path() + QStringLiteral("/.Divev.mdb.recovering-2147483646");
        QVERIFY(QDir().mkpath(copy));
        writeBytes(copy + QStringLiteral("/Divev.mdb"), whole);
        writeBytes(folder.file(), QByteArray(4096, 'x'));
        OpenStore();
        QCOMPARE(countWhere("SELECT COUNT(*) FROM dict"), 1);
        QVERIFY(!QFileInfo::exists(copy));
    }

    // No change from any program can open a gap: a row is never deleted and
    // keeps its number under every name the engine gives it.
    void theNumbersCannotBeBroken_data()
    {
        QTest::addColumn<QByteArray>("sql");
        for (const char *table : {"dict", "Dicteng"}) {
            QTest::addRow("%s delete", table) << QByteArray("DELETE FROM ") + table + " WHERE Sno = 2";
            for (const char *name : {"Sno", "rowid", "_rowid_", "oid"})
                QTest::addRow("%s %s", table, name) << QByteArray("UPDATE ") + table + " SET " + name + " = 9 WHERE Sno = 2";
        }
    }
    void theNumbersCannotBeBroken()
    {
        QFETCH(QByteArray, sql);
        StoreFolder folder;
        Connection c;
        c.Open(storeConnectionString());
        c.execute("INSERT INTO dict VALUES (1, 'a', 'b'), (2, 'c', 'd'), (3, 'e', 'f')");
        c.execute("INSERT INTO Dicteng VALUES (1, 'a', 'b'), (2, 'c', 'd'), (3, 'e', 'f')");
        QVERIFY_THROWS_EXCEPTION(StoreError, c.execute(sql.constData()));
        c.Close();
        OpenStore();
        CheckSerialsUnbroken(StoreConnection, hindiToEnglishQueries(), 3);
        CheckSerialsUnbroken(StoreConnection, englishToHindiQueries(), 3);
    }

    // A store made before those protections gets them when it is opened.
    void anOlderStoreIsProtectedWhenOpened()
    {
        StoreFolder folder;
        {
            Connection c;
            c.Open(storeConnectionString());
            c.execute("INSERT INTO dict VALUES (1, 'a', 'b'), (2, 'c', 'd')");
            c.execute("DROP TRIGGER dict_no_delete; DROP TRIGGER dict_keep_row");
        }
        Connection c;
        c.Open(storeConnectionString());
        QVERIFY_THROWS_EXCEPTION(StoreError, c.execute("DELETE FROM dict WHERE Sno = 1"));
        QVERIFY_THROWS_EXCEPTION(StoreError, c.execute("UPDATE dict SET rowid = 5 WHERE Sno = 2"));
    }

    // A gap another tool made is found when the words are listed, by the
    // first missing number, with the way out.
    void aGapIsNamedWithTheWayOut_data()
    {
        QTest::addColumn<QByteArray>("gap");
        QTest::addColumn<qint64>("listed");
        QTest::addColumn<QString>("said");
        QTest::newRow("a row missing") << QByteArray("DELETE FROM dict WHERE Sno IN (3, 5)") << qint64(4)
                                       << "word number 3 of table dict is missing";
        QTest::newRow("the first row missing") << QByteArray("DELETE FROM dict WHERE Sno = 1") << qint64(5)
                                               << "word number 1 of table dict is missing";
        QTest::newRow("a number below 1") << QByteArray("INSERT INTO dict VALUES (0, 'z', 'z')") << qint64(7)
                                          << "table dict holds numbers below 1";
    }
    void aGapIsNamedWithTheWayOut()
    {
        QFETCH(QByteArray, gap);
        QFETCH(qint64, listed);
        QFETCH(QString, said);
        StoreFolder folder;
        {
            Connection c;
            c.Open(storeConnectionString());
            c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
                      "INSERT INTO dict SELECT i, 'w' || i, 'e' || i FROM n");
            c.execute("DROP TRIGGER dict_no_delete; DROP TRIGGER dict_next_serial");
            c.execute(gap.constData());
        }
        OpenStore();
        try {
            CheckSerialsUnbroken(StoreConnection, hindiToEnglishQueries(), listed);
            QFAIL("the gap went unnoticed");
        } catch (const StoreError &e) {
            QVERIFY2(e.message().contains(said), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("nivra-store renumber \"%1\"").arg(QDir::toNativeSeparators(folder.file()))),
                     qPrintable(e.message()));
        }
    }

    void thePasswordComesFromTheEnvironmentOrTheSettings()
    {
        StoreFolder folder;
        qputenv("NIVRA_STORE_PASSWORD", "a different secret");
        OpenStore();
        CloseStore();
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        QVERIFY(openFailureText().contains(QStringLiteral("password is wrong")));

        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nivra"), QStringLiteral("Nivra"));
            settings.setValue(QStringLiteral("store/PASSWORD"), QStringLiteral("a different secret"));
        }
        OpenStore();
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nivra"), QStringLiteral("Nivra")).clear();
    }

    // A failure names the store file, says in plain words what is wrong and
    // what to do, and never hands on the engine's bare text: when the store
    // is damaged where only reading the words finds it, when another program
    // holds it, and when it cannot be made at all.
    void failuresAreSaidInPlainWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("damaged page") << "damaged" << QStringList{"damaged", "Divev.mdb.bak"};
        QTest::newRow("held by another program") << "busy" << QStringList{"in use by another program", "try again"};
        QTest::newRow("folder cannot be made") << "uncreatable" << QStringList{"cannot be created", "NIVRA_STORE_DIR"};
        QTest::newRow("the setting names a file") << "file" << QStringList{"is a file, not a folder", "NIVRA_STORE_DIR"};
    }
    void failuresAreSaidInPlainWords()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, says);
        StoreFolder folder;
        QString path = folder.file();
        QString message;
        std::shared_ptr<Connection> holder;
        if (kind == QLatin1String("damaged")) {
            {
                Connection c;
                c.Open(storeConnectionString());
                c.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO Dicteng SELECT i, 'word ' || i, printf('%.200c', 'm') FROM n");
            }
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(f.size() / 2);
            f.write(QByteArray(64, '\x5a'));
        } else if (kind == QLatin1String("file")) {
            writeBytes(folder.path() + QStringLiteral("/a file"), "x");
            path = folder.path() + QStringLiteral("/a file/Divev.mdb");
            qputenv("NIVRA_STORE_DIR", QFile::encodeName(folder.path() + QStringLiteral("/a file")));
        } else if (kind == QLatin1String("uncreatable")) {
            writeBytes(folder.path() + QStringLiteral("/a file"), "x");
            path = folder.path() + QStringLiteral("/a file/sub/Divev.mdb");
            qputenv("NIVRA_STORE_DIR", QFile::encodeName(folder.path() + QStringLiteral("/a file/sub")));
        }
        try {
            OpenStore();
            if (kind == QLatin1String("busy")) {
                holder = std::make_shared<Connection>();
                holder->Open(storeConnectionString());
                holder->execute("BEGIN EXCLUSIVE");
                Transaction write(*StoreConnection);
            }
            Recordset rs;
            rs.Open(plainQuery(englishToHindiQueries(), QStringLiteral("SELECT * FROM Dicteng")), StoreConnection);
            while (!rs.isEOF())
                rs.MoveNext();
        } catch (const StoreError &e) {
            message = e.message();
        }
        if (holder)
            holder->execute("ROLLBACK");
        QVERIFY2(!message.isEmpty(), "nothing went wrong");
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        for (const QString &part : says)
            QVERIFY2(message.contains(part), qPrintable(message));
        for (const char *bare : {"malformed", "unable to open database file", "database is locked", "not a database"})
            QVERIFY2(!message.contains(QLatin1String(bare)), qPrintable(message));
    }

    // Once used, the password is nowhere in plain text: not in the
    // environment, not in what a started program inherits, not in memory as
    // UTF-8 or UTF-16, whether it came from the environment or the settings.
    void thePasswordLeavesNoCopyBehind_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("environment") << false;
        QTest::newRow("settings") << true;
    }
    void thePasswordLeavesNoCopyBehind()
    {
        QFETCH(bool, fromSettings);
        StoreFolder folder;
        const QByteArray password = "Zq7-wide-open-sesame-42";
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        if (fromSettings) {
            QDir(config.path()).mkpath(QStringLiteral("Nivra"));
            writeBytes(config.filePath(QStringLiteral("Nivra/Nivra.ini")),
                       "[frmdict]\nLeft=5\n[Store]\nPassword=" + password + "\n");
        } else {
            env.insert(QStringLiteral("NIVRA_STORE_PASSWORD"), QString::fromLatin1(password));
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(SECRET_CHILD), {QString::fromLatin1(password.toHex())});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray report = child.readAllStandardOutput().trimmed();
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        QCOMPARE(report, QByteArray("child-env 0 environ 0 utf8 0 utf16 0"));
        // The store it made opens with that password.
        qputenv("NIVRA_STORE_PASSWORD", password);
        OpenStore();
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QVERIFY(!qEnvironmentVariableIsSet("NIVRA_STORE_PASSWORD"));
        CloseStore();
        nivra::store::forgetStorePassword();
    }

    // An empty password would make or read a store in the clear: it is
    // refused, from the environment or the settings, and nothing is made.
    void anEmptyPasswordIsRefused_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("environment") << false;
        QTest::newRow("settings") << true;
    }
    void anEmptyPasswordIsRefused()
    {
        QFETCH(bool, fromSettings);
        StoreFolder folder;
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nivra"), QStringLiteral("Nivra"));
        if (fromSettings) {
            settings.setValue(QStringLiteral("Store/Password"), QString());
            settings.sync();
        } else {
            qputenv("NIVRA_STORE_PASSWORD", "");
        }
        const QString message = openFailureText();
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        settings.clear();
        QVERIFY2(message.contains(QStringLiteral("password is empty")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(folder.file())), qPrintable(message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A password with the INI reader's own signs in it is read right when
    // quoted as the README shows; unquoted, the refusal says to quote it.
    void aPasswordWithSignsNeedsQuotesInTheSettings()
    {
        StoreFolder folder;
        qputenv("NIVRA_STORE_PASSWORD", "a;b, \"c\\d\" ");
        OpenStore();
        CloseStore();
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        const QString file =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nivra"), QStringLiteral("Nivra")).fileName();
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeBytes(file, "[Store]\nPassword=a;b, \"c\\d\" \n");
        const QString message = openFailureText();
        QVERIFY2(message.contains(QStringLiteral("double quotes")), qPrintable(message));
        writeBytes(file, "[Store]\nPassword=\"a;b, \\\"c\\\\d\\\" \"\n");
        OpenStore();
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QFile::remove(file);
    }

    void aStoreOpenedAheadIsTakenOnlyForTheSameStore()
    {
        StoreFolder folder;
        PrewarmStore();
        OpenStore();
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QCOMPARE(StoreConnection->filePath(), folder.file());
        CloseStore();

        // Opened ahead for one folder, then asked for another: the other is
        // opened, and the words read ahead from the first are not handed over.
        StoreFolder other;
        const TableQueries &hindi = hindiToEnglishQueries();
        OpenStore();
        appendPairs(hindi, {{"kal", "tomorrow"}});
        CloseStore();
        PrewarmStore(plainQuery(hindi, hindi.listHeadwords));
        QTemporaryDir third;
        qputenv("NIVRA_STORE_DIR", third.path().toLocal8Bit());
        OpenStore();
        QCOMPARE(StoreConnection->filePath(), third.path() + QStringLiteral("/Divev.mdb"));
        QVERIFY(!TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords)));
        CloseStore();
        qputenv("NIVRA_STORE_DIR", other.path().toLocal8Bit());
    }

    // The first window's words read ahead are the words the store holds, in
    // its order, handed over once and only for the query that was read.
    void aListReadAheadIsHandedOverOnceForItsOwnQuery()
    {
        const TableQueries &hindi = hindiToEnglishQueries();
        const TableQueries &english = englishToHindiQueries();
        StoreFolder folder;
        OpenStore();
        appendPairs(hindi, {{"kal", "tomorrow"}, {"dey", "give"}, {"", "empty headword"}});
        CloseStore();

        PrewarmStore(plainQuery(hindi, hindi.listHeadwords));
        OpenStore();
        QVERIFY(!TakePrefetchedColumn(plainQuery(english, english.listHeadwords)));
        CloseStore();

        PrewarmStore(plainQuery(hindi, hindi.listHeadwords));
        OpenStore();
        std::shared_ptr<RowFeed> ahead = TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords));
        QVERIFY(ahead);
        QCOMPARE(ahead->Finish(), readColumn(hindi, hindi.listHeadwords));
        QVERIFY(ahead->Done());
        QVERIFY(!ahead->Failure());
        QVERIFY(!TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords)));
        CloseStore();

        // Handed over in blocks: the first as large as asked, then the rest,
        // in the store's order, while the store is read on the side.
        PrewarmStore(plainQuery(hindi, hindi.listHeadwords), 2);
        OpenStore();
        ahead = TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords));
        QVERIFY(ahead);
        QStringList rows = ahead->Take(true);
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.mid(0, 2), QStringList({"kal", "dey"}));
        QCOMPARE(readColumn(hindi, hindi.listHeadwords).size(), 3);
        while (!ahead->Done())
            rows += ahead->Take(true);
        QCOMPARE(rows, QStringList({"kal", "dey", ""}));
        CloseStore();

        // Closing the store stops a reading still going, and it says nothing more.
        PrewarmStore(plainQuery(hindi, hindi.listHeadwords), 1);
        OpenStore();
        ahead = TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords));
        QVERIFY(ahead);
        std::atomic<int> told{0};
        ahead->SetNotify([&told] { ++told; });
        CloseStore();
        const int toldAtClose = told.load();
        QTest::qWait(20);
        QCOMPARE(told.load(), toldAtClose);
        ahead.reset();

        // Opened ahead without a list, there is nothing to hand over.
        PrewarmStore();
        OpenStore();
        QVERIFY(!TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords)));
    }

    // The list is read on a worker through the same connection the window
    // looks words up with, at the same time; both must read right.
    void aListReadOnTheSideLeavesLookupsRight()
    {
        const TableQueries &hindi = hindiToEnglishQueries();
        StoreFolder folder;
        OpenStore();
        StoreConnection->execute("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 200000) "
                                 "INSERT INTO dict (Sno, Hindi_word, english_word) SELECT n, 'w' || n, 'e' || n FROM c");
        std::shared_ptr<RowFeed> feed = ReadListColumn(plainQuery(hindi, hindi.listHeadwords));
        QStringList rows;
        for (int i = 0; !feed->Done(); ++i) {
            const qint64 n = 1 + (i * 7919) % 200000;
            Recordset rs;
            rs.Open(serialQuery(hindi, hindi.rowBySerial, n), StoreConnection);
            QCOMPARE(rs.Fields(QStringLiteral("english_word")).toString(), QStringLiteral("e%1").arg(n));
            rows += feed->Take(false);
        }
        rows += feed->Take(false);
        QCOMPARE(rows.size(), 200000);
        QCOMPARE(rows.first(), QStringLiteral("w1"));
        QCOMPARE(rows.last(), QStringLiteral("w200000"));
        QVERIFY(!feed->Failure());
        CloseStore();
    }

    void aStoreThatFailsAheadIsReportedByOpenStore()
    {
        StoreFolder folder;
        createEmptyStore(folder.file(), QStringLiteral("another password"));
        const QByteArray before = digest(folder.file());
        const TableQueries &hindi = hindiToEnglishQueries();
        PrewarmStore(plainQuery(hindi, hindi.listHeadwords));
        const QString message = openFailureText();
        QVERIFY2(message.contains(QStringLiteral("password is wrong")), qPrintable(message));
        QVERIFY(!TakePrefetchedColumn(plainQuery(hindi, hindi.listHeadwords)));
        QCOMPARE(digest(folder.file()), before);
    }

    void theConnectionStringCarriesAnyFolderAndPassword_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "/opt/nivra" << "keep all words close";
        QTest::newRow("separators in both") << "/home/a;b\\c" << "pa;ss=word;";
        QTest::newRow("empty password") << "/x" << "";
        QTest::newRow("the middle text itself") << "/y" << ";Persist Security Info=False;Jet OLEDB:Database Password=";
    }
    void theConnectionStringCarriesAnyFolderAndPassword()
    {
        QFETCH(QString, folderName);
        QFETCH(QString, password);
        const QString text = buildConnectionString(folderName, password);
        QVERIFY(text.startsWith(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")));
        const ConnectionTarget target = parseConnectionString(text);
        QCOMPARE(target.folder, folderName);
        QCOMPARE(target.fileName, QStringLiteral("Divev.mdb"));
        QCOMPARE(target.password, password);
    }

    void theDefaultConnectionStringIsTheClassicOne()
    {
        qputenv("NIVRA_STORE_DIR", "C:\\Program Files\\Nivra");
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        QCOMPARE(storeConnectionString(),
                 QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Program Files\\Nivra\\Divev.mdb;"
                                "Persist Security Info=False;Jet OLEDB:Database Password=keep all words close;"));
        qunsetenv("NIVRA_STORE_DIR");
    }
};

QTEST_GUILESS_MAIN(StoreFilesTest)
#include "test_store_files.moc"
