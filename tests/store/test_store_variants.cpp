// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program, as a child process, on a good store damaged or made
// odd in one way at a time, and checks that every start ends in one of two
// clean ways: a refusal that names the store file and leaves every file as
// it was, or an open after which both word lists read whole and right.
// A crash, a hang, a refusal that changed a file or an open that shows the
// wrong words fails the variant.
//
// With NIVRA_VARIANT_REPORT set, the outcomes are printed as a table instead
// of checked; NIVRA_VARIANT_CHILD runs another build's child program on the
// same variants, and NIVRA_VARIANT_JOBS sets how many run at once.
#include "variantpairs.h"

#include "store/connection.h"
#include "store/connectionstring.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace nivra::store;

namespace {

constexpr qint64 kPairs = 300;
constexpr qint64 kPairsAfterLog = 320; // what the write-ahead log of this store adds up to
constexpr int kHangLimitMs = 30000;
// The default password: the children are started without one unless a
// variant sets it.
const QString kPassword = QStringLiteral("keep all words close");

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(generator.generate());
    return bytes;
}

// ----- the stores the variants are made from -----

QString storeIn(const QString &folder)
{
    return folder + QStringLiteral("/Divev.mdb");
}

// A store made by the program's own code in a folder of its own, holding
// the pairs 1..kPairs in both tables, after `change` has run on it.
QByteArray madeStore(const std::function<void(Connection &)> &change = {})
{
    QTemporaryDir dir;
    Connection c;
    c.Open(buildConnectionString(dir.path(), kPassword));
    c.execute(variantpairs::insertSql(1, kPairs).constData());
    if (change)
        change(c);
    c.Close();
    return readBytes(storeIn(dir.path()));
}

// A store and its sidecars copied while `during` holds the store open:
// what a crash at that moment leaves behind.
struct CutShort {
    QByteArray store;
    QByteArray journal;
    QByteArray wal;
    QByteArray walIndex;
};

CutShort cutShort(const QByteArray &store, const std::function<void(Connection &)> &during,
                  const std::function<void(Connection &)> &after = {})
{
    QTemporaryDir dir;
    const QString file = storeIn(dir.path());
    writeBytes(file, store);
    Connection c;
    c.Open(buildConnectionString(dir.path(), kPassword));
    during(c);
    CutShort out{readBytes(file), readBytes(file + QStringLiteral("-journal")), readBytes(file + QStringLiteral("-wal")),
                 readBytes(file + QStringLiteral("-shm"))};
    if (after)
        after(c);
    return out;
}

// A rollback journal of a write that has already put changed pages into
// the store file.
CutShort spilledWrite(const QByteArray &store)
{
    return cutShort(
        store,
        [](Connection &c) {
            c.execute("PRAGMA cache_size = 2");
            c.execute("BEGIN");
            c.execute("UPDATE dict SET english_word = 'changed'; UPDATE Dicteng SET Hindi_word = 'changed'");
        },
        [](Connection &c) { c.execute("ROLLBACK"); });
}

// The store switched to write-ahead logging, with pairs kPairs+1 .. 320
// written to the log and not yet into the store.
CutShort loggedWrite(const QByteArray &store)
{
    return cutShort(store, [](Connection &c) {
        c.execute("PRAGMA journal_mode = WAL");
        c.execute("PRAGMA wal_autocheckpoint = 0");
        c.execute(variantpairs::insertSql(kPairs + 1, kPairsAfterLog).constData());
    });
}

int pragmaNumber(Connection &c, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(c.handle(), sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

QByteArray plainStore()
{
    QTemporaryDir dir;
    const QString file = storeIn(dir.path());
    QProcess cli;
    cli.start(QStringLiteral("sqlcipher"),
              {file, QStringLiteral("CREATE TABLE dict (Sno INTEGER PRIMARY KEY, Hindi_word TEXT, english_word TEXT);"
                                    "CREATE TABLE Dicteng (Sno INTEGER PRIMARY KEY, english_word TEXT, Hindi_word TEXT);")
                         + QString::fromLatin1(variantpairs::insertSql(1, kPairs))});
    if (!cli.waitForFinished(20000) || cli.exitCode() != 0)
        return QByteArray();
    return readBytes(file);
}

// Everything the variants are made from, made once.
struct Stores {
    QByteArray good;
    int pageSize = 0;
    int pages = 0;
    int dictRoot = 0;
    int dictengRoot = 0;
    CutShort ownJournal;
    CutShort otherJournal;
    CutShort ownLog;
    CutShort otherLog;
    QByteArray plain;
    QByteArray dictColumnMissing;
    QByteArray dictengColumnMissing;
    QByteArray dictengMissing;
    QByteArray noWordTables;
    QByteArray gapProtected;
    QByteArray gapUnprotected;
};

Stores stores;

void makeStores()
{
    QTemporaryDir dir;
    {
        Connection c;
        c.Open(buildConnectionString(dir.path(), kPassword));
        c.execute(variantpairs::insertSql(1, kPairs).constData());
        stores.pageSize = pragmaNumber(c, "PRAGMA page_size");
        stores.pages = pragmaNumber(c, "PRAGMA page_count");
        stores.dictRoot = pragmaNumber(c, "SELECT rootpage FROM sqlite_master WHERE name = 'dict'");
        stores.dictengRoot = pragmaNumber(c, "SELECT rootpage FROM sqlite_master WHERE name = 'Dicteng'");
    }
    stores.good = readBytes(storeIn(dir.path()));
    QVERIFY(stores.pageSize > 0 && stores.pages > 8);
    QCOMPARE(stores.good.size(), qsizetype(stores.pageSize) * stores.pages);

    stores.ownJournal = spilledWrite(stores.good);
    QVERIFY2(!stores.ownJournal.journal.isEmpty() && stores.ownJournal.store != stores.good,
             "the write was not cut short with changed pages in the store");
    const QByteArray other = madeStore();
    stores.otherJournal = spilledWrite(other);
    stores.ownLog = loggedWrite(stores.good);
    QVERIFY(!stores.ownLog.wal.isEmpty());
    stores.otherLog = loggedWrite(other);
    stores.plain = plainStore();
    QVERIFY(stores.plain.startsWith("SQLite format 3"));

    stores.dictColumnMissing = madeStore([](Connection &c) {
        c.execute("ALTER TABLE dict RENAME TO old; CREATE TABLE dict (Sno INTEGER PRIMARY KEY, Hindi_word TEXT);"
                  "INSERT INTO dict SELECT Sno, Hindi_word FROM old; DROP TABLE old");
    });
    stores.dictengColumnMissing = madeStore([](Connection &c) {
        c.execute("ALTER TABLE Dicteng RENAME TO old; CREATE TABLE Dicteng (Sno INTEGER PRIMARY KEY, english_word TEXT);"
                  "INSERT INTO Dicteng SELECT Sno, english_word FROM old; DROP TABLE old");
    });
    stores.dictengMissing = madeStore([](Connection &c) { c.execute("DROP TABLE Dicteng"); });
    stores.noWordTables = madeStore([](Connection &c) {
        c.execute("DROP TABLE dict; DROP TABLE Dicteng; CREATE TABLE notes (x); INSERT INTO notes VALUES (1)");
    });
    // As another program leaves them: one that put the protection back
    // after the delete, and one that did not.
    stores.gapProtected = madeStore([](Connection &c) {
        c.execute("DROP TRIGGER dict_no_delete; DELETE FROM dict WHERE Sno = 150;"
                  "CREATE TRIGGER dict_no_delete BEFORE DELETE ON dict"
                  "  BEGIN SELECT RAISE(ABORT, 'a stored word pair is never deleted'); END;");
    });
    stores.gapUnprotected = madeStore([](Connection &c) {
        c.execute("DROP TRIGGER Dicteng_no_delete; DELETE FROM Dicteng WHERE Sno = 150");
    });
}

// ----- the variants -----

// One variant's folders: the store folder the child is started on, a folder
// beside it for what a link points at, and the child's own settings and
// runtime folders.
struct VariantFolder {
    QString root;
    QString store() const { return root + QStringLiteral("/store"); }
    QString file() const { return storeIn(store()); }
    QString elsewhere() const { return root + QStringLiteral("/elsewhere"); }
};

struct Variant {
    QString name;
    std::function<void(const VariantFolder &)> make;
    // The pairs each table holds when the store opens right; -1: any number.
    qint64 rows = kPairs;
    // A start that must open: the good store and its own unfinished writes.
    bool mustOpen = false;
    // NIVRA_STORE_PASSWORD for the child; none: the default password.
    std::optional<QString> password;
};

void makeFifo(const QString &path)
{
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

QByteArray flipped(qsizetype offset)
{
    QByteArray bytes = stores.good;
    bytes[offset] = char(bytes.at(offset) ^ 0x10);
    return bytes;
}

// An offset inside page `page` (counted from 1).
qsizetype inPage(int page, int offset)
{
    return qsizetype(page - 1) * stores.pageSize + offset;
}

QList<Variant> variants()
{
    const QByteArray &good = stores.good;
    const int size = stores.pageSize;
    const int last = stores.pages;
    // The engine (SQLCipher 3 defaults) keeps a page's initialisation vector
    // and check code in the last 48 bytes of each page; the last 12 of those
    // are padding that nothing checks, so a flip there may still open.
    const int iv = size - 48;
    const int mac = size - 32;
    QList<Variant> list;
    const auto add = [&list](const QString &name, std::function<void(const VariantFolder &)> make) -> Variant & {
        Variant v;
        v.name = name;
        v.make = std::move(make);
        list.append(v);
        return list.last();
    };
    const auto store = [](const QByteArray &bytes) {
        return [bytes](const VariantFolder &v) { writeBytes(v.file(), bytes); };
    };
    const auto storeWith = [](const QByteArray &bytes, const char *suffix, const QByteArray &sidecar) {
        return [=](const VariantFolder &v) {
            writeBytes(v.file(), bytes);
            writeBytes(v.file() + QLatin1String(suffix), sidecar);
        };
    };

    add(QStringLiteral("the good store"), store(good)).mustOpen = true;
    Variant &none = add(QStringLiteral("no store yet"), [](const VariantFolder &) {});
    none.rows = 0;
    none.mustOpen = true;

    add(QStringLiteral("flip: salt, first byte"), store(flipped(0)));
    add(QStringLiteral("flip: salt, last byte"), store(flipped(15)));
    add(QStringLiteral("flip: page size, high byte"), store(flipped(16)));
    add(QStringLiteral("flip: page size, low byte"), store(flipped(17)));
    add(QStringLiteral("flip: header, page count"), store(flipped(30)));
    add(QStringLiteral("flip: first page, body"), store(flipped(inPage(1, 300))));
    add(QStringLiteral("flip: first page, IV"), store(flipped(inPage(1, iv))));
    add(QStringLiteral("flip: first page, check code"), store(flipped(inPage(1, mac))));
    add(QStringLiteral("flip: first page, last byte"), store(flipped(inPage(1, size - 1))));
    add(QStringLiteral("flip: dict root page"), store(flipped(inPage(stores.dictRoot, 100))));
    add(QStringLiteral("flip: Dicteng root page"), store(flipped(inPage(stores.dictengRoot, 100))));
    add(QStringLiteral("flip: middle page (dict)"), store(flipped(inPage(last / 4 + 3, 200))));
    add(QStringLiteral("flip: last page (Dicteng), body"), store(flipped(inPage(last, 100))));
    add(QStringLiteral("flip: last page (Dicteng), check code"), store(flipped(inPage(last, mac))));
    add(QStringLiteral("flip: last byte of the file"), store(flipped(good.size() - 1)));

    add(QStringLiteral("truncated to 0 bytes"), store(QByteArray()));
    add(QStringLiteral("truncated to the salt"), store(good.left(16)));
    add(QStringLiteral("truncated inside the first page"), store(good.left(size / 2)));
    add(QStringLiteral("truncated to half"), store(good.left(good.size() / 2)));
    add(QStringLiteral("truncated to a page boundary"), store(good.left(good.size() - size)));
    add(QStringLiteral("truncated by one byte"), store(good.left(good.size() - 1)));
    add(QStringLiteral("part of a page of junk appended"), store(good + randomBytes(size / 3, 7)));

    Variant &ownJournal = add(QStringLiteral("hot journal of this store"),
                              storeWith(stores.ownJournal.store, "-journal", stores.ownJournal.journal));
    ownJournal.mustOpen = true;
    add(QStringLiteral("hot journal of this store, wrong password"),
        storeWith(stores.ownJournal.store, "-journal", stores.ownJournal.journal))
        .password = QStringLiteral("not the password");
    add(QStringLiteral("hot journal of another store"), storeWith(good, "-journal", stores.otherJournal.journal));
    add(QStringLiteral("junk journal"), storeWith(good, "-journal", randomBytes(3 * size, 11)));
    add(QStringLiteral("empty journal"), storeWith(good, "-journal", QByteArray()));
    add(QStringLiteral("journal is a FIFO"), [good](const VariantFolder &v) {
        writeBytes(v.file(), good);
        makeFifo(v.file() + QStringLiteral("-journal"));
    });

    Variant &ownLog = add(QStringLiteral("WAL of this store"), [](const VariantFolder &v) {
        writeBytes(v.file(), stores.ownLog.store);
        writeBytes(v.file() + QStringLiteral("-wal"), stores.ownLog.wal);
        writeBytes(v.file() + QStringLiteral("-shm"), stores.ownLog.walIndex);
    });
    ownLog.rows = kPairsAfterLog;
    ownLog.mustOpen = true;
    Variant &ownLogAlone = add(QStringLiteral("WAL of this store, no index"),
                               storeWith(stores.ownLog.store, "-wal", stores.ownLog.wal));
    ownLogAlone.rows = kPairsAfterLog;
    ownLogAlone.mustOpen = true;
    add(QStringLiteral("WAL of another store"), storeWith(good, "-wal", stores.otherLog.wal));
    add(QStringLiteral("WAL of another store, store in WAL mode"),
        storeWith(stores.ownLog.store, "-wal", stores.otherLog.wal));
    add(QStringLiteral("junk WAL"), storeWith(good, "-wal", randomBytes(3 * size, 13)));

    add(QStringLiteral("a FIFO named Divev.mdb"), [](const VariantFolder &v) { makeFifo(v.file()); });
    add(QStringLiteral("symbolic link to the good store"), [good](const VariantFolder &v) {
        writeBytes(storeIn(v.elsewhere()), good);
        QVERIFY(QFile::link(storeIn(v.elsewhere()), v.file()));
    }).mustOpen = true;
    add(QStringLiteral("dangling symbolic link"), [](const VariantFolder &v) {
        QVERIFY(QFile::link(v.elsewhere() + QStringLiteral("/gone.mdb"), v.file()));
    }).rows = -1;
    add(QStringLiteral("a folder named Divev.mdb"), [](const VariantFolder &v) { QVERIFY(QDir().mkpath(v.file())); });

    add(QStringLiteral("empty password"), store(good)).password = QString();
    add(QStringLiteral("wrong password"), store(good)).password = QStringLiteral("not the password");
    add(QStringLiteral("plain SQLite with the word tables"), store(stores.plain));

    add(QStringLiteral("dict lacks a column"), store(stores.dictColumnMissing));
    add(QStringLiteral("Dicteng lacks a column"), store(stores.dictengColumnMissing));
    add(QStringLiteral("Dicteng missing"), store(stores.dictengMissing));
    add(QStringLiteral("no word tables"), store(stores.noWordTables));
    add(QStringLiteral("gap in dict, protections kept"), store(stores.gapProtected));
    add(QStringLiteral("gap in Dicteng, a protection dropped"), store(stores.gapUnprotected));
    return list;
}

// ----- running the child -----

// What every entry under `root` is: a file by its contents, a link by its
// target (and what it reads as), a pipe or folder by its kind.
QMap<QString, QByteArray> fingerprint(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray native = QFile::encodeName(path);
        struct stat own {};
        struct stat target {};
        if (::lstat(native.constData(), &own) != 0)
            continue;
        QByteArray mark;
        if (S_ISLNK(own.st_mode))
            mark = "link to " + QFile::encodeName(QFile::symLinkTarget(path)) + ": ";
        if (::stat(native.constData(), &target) != 0)
            mark += "nothing";
        else if (S_ISREG(target.st_mode))
            mark += QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex().left(16);
        else if (S_ISDIR(target.st_mode))
            mark += "folder";
        else if (S_ISFIFO(target.st_mode))
            mark += "pipe";
        else
            mark += "other";
        out.insert(path.mid(root.size() + 1), mark);
    }
    return out;
}

QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            changed << it.key() + QStringLiteral(" gone");
        else if (after.value(it.key()) != it.value())
            changed << it.key() + QStringLiteral(" changed");
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key() + QStringLiteral(" new");
    }
    return changed;
}

enum class Outcome { Refused, Opened, ChangedFile, UnnamedRefusal, ReadWrong, Hung, Crashed };

const char *outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Refused: return "refused";
    case Outcome::Opened: return "opened";
    case Outcome::ChangedFile: return "changed a file";
    case Outcome::UnnamedRefusal: return "unnamed refusal";
    case Outcome::ReadWrong: return "read wrong";
    case Outcome::Hung: return "hung";
    case Outcome::Crashed: return "crashed";
    }
    return "?";
}

struct Result {
    Outcome outcome = Outcome::Crashed;
    QString said;     // the child's line, or what ended it
    QString step;     // the last step of the start the child reached
    QStringList changed;
    qint64 ms = 0;
};

struct Running {
    const Variant *variant = nullptr;
    VariantFolder folder;
    QMap<QString, QByteArray> before;
    QProcess *process = nullptr;
    QElapsedTimer clock;
    bool killed = false;
};

QMap<QString, QByteArray> folderPrint(const VariantFolder &v)
{
    QMap<QString, QByteArray> all;
    for (const QString &part : {v.store(), v.elsewhere()}) {
        const QMap<QString, QByteArray> one = fingerprint(part);
        for (auto it = one.begin(); it != one.end(); ++it)
            all.insert(QFileInfo(part).fileName() + QLatin1Char('/') + it.key(), it.value());
    }
    return all;
}

Result judge(const Running &r)
{
    Result result;
    result.ms = r.clock.elapsed();
    result.changed = differences(r.before, folderPrint(r.folder));
    const QStringList out = QString::fromLocal8Bit(r.process->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString err = QString::fromLocal8Bit(r.process->readAllStandardError());
    result.said = out.isEmpty() ? QString() : out.last();
    const QRegularExpression steps(QStringLiteral("store-variant-child: step ([^\n]*)"));
    for (QRegularExpressionMatchIterator it = steps.globalMatch(err); it.hasNext();)
        result.step = it.next().captured(1);
    if (r.killed) {
        result.outcome = Outcome::Hung;
        result.said = QStringLiteral("killed after %1 s").arg(kHangLimitMs / 1000);
        return result;
    }
    if (r.process->exitStatus() == QProcess::CrashExit) {
        result.outcome = Outcome::Crashed;
        result.said = QStringLiteral("ended by a signal; ") + err.right(300).simplified();
        return result;
    }
    switch (r.process->exitCode()) {
    case 0: {
        result.outcome = Outcome::Opened;
        for (const char *table : {"dict", "Dicteng"}) {
            const QRegularExpression count(QStringLiteral("store-variant-child: %1 (\\d+) rows").arg(QLatin1String(table)));
            const QRegularExpressionMatch m = count.match(err);
            if (!m.hasMatch() || (r.variant->rows >= 0 && m.captured(1).toLongLong() != r.variant->rows)) {
                result.outcome = Outcome::ReadWrong;
                result.said = QStringLiteral("opened with %1 rows in %2, not %3")
                                  .arg(m.hasMatch() ? m.captured(1) : QStringLiteral("no count of"), QLatin1String(table))
                                  .arg(r.variant->rows);
            }
        }
        if (result.said != QLatin1String("opened") && result.outcome == Outcome::Opened)
            result.outcome = Outcome::ReadWrong;
        break;
    }
    case 3:
        if (!result.changed.isEmpty())
            result.outcome = Outcome::ChangedFile;
        else if (!result.said.contains(QDir::toNativeSeparators(r.folder.file())))
            result.outcome = Outcome::UnnamedRefusal;
        else
            result.outcome = Outcome::Refused;
        break;
    case 4:
        result.outcome = Outcome::ReadWrong;
        break;
    case 5:
        result.outcome = Outcome::Hung;
        break;
    default:
        result.outcome = Outcome::Crashed;
        result.said = QStringLiteral("exit code %1; %2").arg(r.process->exitCode()).arg(err.right(300).simplified());
        break;
    }
    return result;
}

// Runs the child on every variant, `jobs` at a time.
QMap<QString, Result> runAll(const QList<Variant> &list, const QString &child, const QString &scratch, int jobs)
{
    QMap<QString, Result> results;
    QList<Running *> waiting;
    int index = 0;
    for (const Variant &v : list) {
        auto *r = new Running;
        r->variant = &v;
        r->folder.root = scratch + QStringLiteral("/%1").arg(index++, 2, 10, QLatin1Char('0'));
        for (const QString &folder : {r->folder.store(), r->folder.elsewhere(), r->folder.root + QStringLiteral("/config"),
                                      r->folder.root + QStringLiteral("/runtime")})
            QDir().mkpath(folder);
        QFile::setPermissions(r->folder.root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        v.make(r->folder);
        if (QTest::currentTestFailed())
            return {};
        r->before = folderPrint(r->folder);
        waiting.append(r);
    }

    QEventLoop loop;
    int running = 0;
    std::function<void()> startNext = [&] {
        while (running < jobs && !waiting.isEmpty()) {
            Running *r = waiting.takeFirst();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("NIVRA_STORE_PASSWORD"));
            if (r->variant->password)
                env.insert(QStringLiteral("NIVRA_STORE_PASSWORD"), *r->variant->password);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), r->folder.root + QStringLiteral("/config"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), r->folder.root + QStringLiteral("/runtime"));
            r->process = new QProcess;
            r->process->setProcessEnvironment(env);
            QObject::connect(r->process, &QProcess::finished, &loop, [&, r] {
                results.insert(r->variant->name, judge(*r));
                r->process->deleteLater();
                delete r;
                --running;
                startNext();
                if (running == 0 && waiting.isEmpty())
                    loop.quit();
            });
            QTimer::singleShot(kHangLimitMs, r->process, [r] {
                r->killed = true;
                r->process->kill();
            });
            ++running;
            r->clock.start();
            r->process->start(child, {r->folder.store()});
        }
    };
    startNext();
    if (running > 0)
        loop.exec();
    return results;
}

void printTable(const QList<Variant> &list, const QMap<QString, Result> &results, const QString &child,
                const QString &scratch)
{
    QMap<Outcome, int> counts;
    for (const Result &r : results)
        ++counts[r.outcome];
    std::printf("child: %s\n", qPrintable(child));
    std::printf("tried %d | clean refusal %d | opened %d | changed a file %d | unnamed refusal %d | read wrong %d | "
                "hung %d | crashed %d\n",
                int(results.size()), counts.value(Outcome::Refused), counts.value(Outcome::Opened),
                counts.value(Outcome::ChangedFile), counts.value(Outcome::UnnamedRefusal),
                counts.value(Outcome::ReadWrong), counts.value(Outcome::Hung), counts.value(Outcome::Crashed));
    for (const Variant &v : list) {
        const Result r = results.value(v.name);
        QString detail = r.said;
        detail.replace(QDir::toNativeSeparators(scratch), QStringLiteral("..."));
        detail = QStringLiteral("(%1) ").arg(r.step) + detail.left(110);
        if (!r.changed.isEmpty())
            detail += QStringLiteral(" [") + r.changed.join(QStringLiteral(", ")) + QLatin1Char(']');
        std::printf("%-42s %-15s %5lld ms  %s\n", qPrintable(v.name), outcomeName(r.outcome), r.ms, qPrintable(detail));
    }
    std::fflush(stdout);
}

} // namespace

class StoreVariantsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    QList<Variant> m_variants;
    QMap<QString, Result> m_results;

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        makeStores();
        if (QTest::currentTestFailed())
            return;
        m_variants = variants();
        if (QTest::currentTestFailed())
            return;
        const QString child = qEnvironmentVariableIsSet("NIVRA_VARIANT_CHILD")
            ? qEnvironmentVariable("NIVRA_VARIANT_CHILD")
            : QStringLiteral(VARIANT_CHILD);
        const int jobs = qMax(1, qEnvironmentVariableIntValue("NIVRA_VARIANT_JOBS") > 0
                                     ? qEnvironmentVariableIntValue("NIVRA_VARIANT_JOBS")
                                     : 3);
        QVERIFY2(QFileInfo(child).isExecutable(), qPrintable(child));
        m_results = runAll(m_variants, child, m_scratch.path(), jobs);
        QCOMPARE(m_results.size(), m_variants.size());
        if (qEnvironmentVariableIsSet("NIVRA_VARIANT_REPORT")) {
            printTable(m_variants, m_results, child, m_scratch.path());
            QSKIP("the outcomes were printed, not checked");
        }
    }

    // Every start ends cleanly: refused with the store named and every file
    // as it was, or opened with both lists whole and right. The good store
    // and its own unfinished writes must open.
    void eachVariantEndsCleanly_data()
    {
        QTest::addColumn<QString>("variant");
        for (const Variant &v : std::as_const(m_variants))
            QTest::newRow(qPrintable(v.name)) << v.name;
    }
    void eachVariantEndsCleanly()
    {
        QFETCH(QString, variant);
        const auto v = std::find_if(m_variants.cbegin(), m_variants.cend(),
                                    [&](const Variant &x) { return x.name == variant; });
        QVERIFY(v != m_variants.cend());
        const Result r = m_results.value(variant);
        const QString said = QStringLiteral("%1 at step %2: %3 %4")
                                 .arg(QLatin1String(outcomeName(r.outcome)), r.step, r.said,
                                      r.changed.join(QStringLiteral(", ")));
        QVERIFY2(r.outcome == Outcome::Refused || r.outcome == Outcome::Opened, qPrintable(said));
        if (v->mustOpen)
            QVERIFY2(r.outcome == Outcome::Opened, qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(StoreVariantsTest)
#include "test_store_variants.moc"
