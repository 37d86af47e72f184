// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/connection.h"

#include "store/connectionstring.h"
#include "store/failuretext.h"
#include "store/storeerror.h"
#include "store/leftovers.h"
#include "store/sidecars.h"
#include "store/storekey.h"
#include "shell/secretwipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <optional>

namespace nivra::store {

namespace {

// How long a read or write waits for another program that holds the file.
constexpr int kBusyTimeoutMs = 2000;

// Serial numbers run 1, 2, 3 ... without gaps, and list position k always
// shows the row numbered k + 1. The store itself refuses any write that
// would break this, so no caller can leave a gap or move a row.
const char *const kSchema = R"sql(
CREATE TABLE dict (Sno INTEGER PRIMARY KEY, Hindi_word TEXT, english_word TEXT);
CREATE TABLE Dicteng (Sno INTEGER PRIMARY KEY, english_word TEXT, Hindi_word TEXT);
CREATE TRIGGER dict_next_serial BEFORE INSERT ON dict
  WHEN NEW.Sno IS NOT (SELECT IFNULL(MAX(Sno), 0) + 1 FROM dict)
  BEGIN SELECT RAISE(ABORT, 'a new word pair takes the next serial number'); END;
CREATE TRIGGER dict_keep_serial BEFORE UPDATE OF Sno ON dict
  WHEN NEW.Sno IS NOT OLD.Sno
  BEGIN SELECT RAISE(ABORT, 'a stored word pair keeps its serial number'); END;
CREATE TRIGGER Dicteng_next_serial BEFORE INSERT ON Dicteng
  WHEN NEW.Sno IS NOT (SELECT IFNULL(MAX(Sno), 0) + 1 FROM Dicteng)
  BEGIN SELECT RAISE(ABORT, 'a new word pair takes the next serial number'); END;
CREATE TRIGGER Dicteng_keep_serial BEFORE UPDATE OF Sno ON Dicteng
  WHEN NEW.Sno IS NOT OLD.Sno
  BEGIN SELECT RAISE(ABORT, 'a stored word pair keeps its serial number'); END;
)sql";

// What keeps the numbers whole against other tools too: a row is never
// deleted, and its number never changes under any of its names (rowid,
// _rowid_, oid). Added to a store made before them when it is opened.
const char *const kProtections = R"sql(
CREATE TRIGGER IF NOT EXISTS dict_no_delete BEFORE DELETE ON dict
  BEGIN SELECT RAISE(ABORT, 'a stored word pair is never deleted'); END;
CREATE TRIGGER IF NOT EXISTS dict_keep_row BEFORE UPDATE ON dict
  WHEN NEW.Sno IS NOT OLD.Sno
  BEGIN SELECT RAISE(ABORT, 'a stored word pair keeps its serial number'); END;
CREATE TRIGGER IF NOT EXISTS Dicteng_no_delete BEFORE DELETE ON Dicteng
  BEGIN SELECT RAISE(ABORT, 'a stored word pair is never deleted'); END;
CREATE TRIGGER IF NOT EXISTS Dicteng_keep_row BEFORE UPDATE ON Dicteng
  WHEN NEW.Sno IS NOT OLD.Sno
  BEGIN SELECT RAISE(ABORT, 'a stored word pair keeps its serial number'); END;
)sql";
constexpr int kProtectionCount = 4;

// Adds the protections a store lacks. A store that cannot be written now
// (read only, busy) is still read; it gets them at a later open.
void protectSerials(sqlite3 *db)
{
    sqlite3_stmt *count = nullptr;
    int present = 0;
    if (sqlite3_prepare_v2(db,
                           "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND lower(name) IN "
                           "('dict_no_delete', 'dict_keep_row', 'dicteng_no_delete', 'dicteng_keep_row')",
                           -1, &count, nullptr) == SQLITE_OK
        && sqlite3_step(count) == SQLITE_ROW)
        present = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    if (present == kProtectionCount)
        return;
    // A store whose numbers already have a gap is refused when its words are
    // read, and a refused store is left exactly as it was.
    sqlite3_stmt *whole = nullptr;
    bool unbroken = false;
    if (sqlite3_prepare_v2(db,
                           "SELECT (SELECT COUNT(*) = IFNULL(MAX(Sno), 0) AND IFNULL(MIN(Sno), 1) >= 1 FROM dict) "
                           "AND (SELECT COUNT(*) = IFNULL(MAX(Sno), 0) AND IFNULL(MIN(Sno), 1) >= 1 FROM Dicteng)",
                           -1, &whole, nullptr) == SQLITE_OK
        && sqlite3_step(whole) == SQLITE_ROW)
        unbroken = sqlite3_column_int(whole, 0) == 1;
    sqlite3_finalize(whole);
    if (!unbroken)
        return;
    const QByteArray script = QByteArray("BEGIN IMMEDIATE;") + kProtections + "COMMIT;";
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void applyKey(sqlite3 *db, QByteArray &key)
{
    sqlite3_key(db, key.constData(), key.size());
    wipe(key);
}

bool startsAsPlainSqlite(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString reasonForOpenFailure(const QString &path, int rc)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!info.isReadable())
        return QStringLiteral("it cannot be read (permission denied)");
    switch (rc) {
    case SQLITE_NOTADB:
        if (startsAsPlainSqlite(path))
            return QStringLiteral("it is a plain SQLite database, not an encrypted word store");
        return QStringLiteral("the password is wrong or the file is not a word store (a password in the "
                              "settings file that holds ; , \\ \" or blanks at its ends is read right only "
                              "in double quotes, with \\ and \" written as \\\\ and \\\")");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("it is locked by another program");
    default:
        return QStringLiteral("it ") + failureClause(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
}

StoreError openFailure(const QString &path, int rc, const QString &reason)
{
    return StoreError(rc, QStringLiteral("The word store %1 cannot be opened: %2.")
                              .arg(QDir::toNativeSeparators(path), reason));
}

// How the store file is opened: for use, or only to check the key, read
// only with the engine told to leave any journal or WAL beside it alone.
enum class OpenFor { Use, KeyCheck };

// Opens and keys the file and checks the key by reading the table list.
// Returns the engine's result; `key` is wiped.
int openKeyed(const QString &path, OpenFor purpose, QByteArray key, sqlite3 **out, bool *hasDict, bool *hasDicteng)
{
    sqlite3 *db = nullptr;
    // Never SQLITE_OPEN_CREATE here: a file that vanished since the check is
    // an error, not an invitation to make an empty one.
    // A connection in use may be read from two threads at once (a list read
    // on a worker while the window looks words up), so the engine serialises
    // each connection's calls; a check reads on one thread only.
    const QByteArray target = purpose == OpenFor::Use
        ? QFile::encodeName(path)
        : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1";
    const int flags = purpose == OpenFor::Use ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX
                                              : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(target.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        wipe(key);
        return rc;
    }
    applyKey(db, key);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // A wrong key is only noticed at the first read.
    sqlite3_stmt *probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT lower(name) FROM sqlite_master WHERE type = 'table'", -1, &probe, nullptr);
    *hasDict = false;
    *hasDicteng = false;
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(probe);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        const char *name = reinterpret_cast<const char *>(sqlite3_column_text(probe, 0));
        *hasDict = *hasDict || std::strcmp(name, "dict") == 0;
        *hasDicteng = *hasDicteng || std::strcmp(name, "dicteng") == 0;
    }
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return rc;
    }
    *out = db;
    return SQLITE_OK;
}

} // namespace

QString engineMessage(sqlite3 *db, int rc)
{
    if (db) {
        const char *msg = sqlite3_errmsg(db);
        if (msg && *msg)
            return QString::fromUtf8(msg);
    }
    return QString::fromUtf8(sqlite3_errstr(rc));
}

StoreError engineFailure(sqlite3 *db, int rc, const QString &engineText)
{
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString path = file ? QFile::decodeName(file) : QString();
    const QString text = engineText.isEmpty() ? engineMessage(db, rc) : engineText;
    if (path.isEmpty())
        return StoreError(rc, QStringLiteral("The word store %1.").arg(failureClause(rc, text)),
                          QStringLiteral("the word store %1").arg(failureClause(rc, text)));
    return StoreError(rc, failureSentence(path, rc, text),
                      QStringLiteral("the word store %1 %2").arg(QDir::toNativeSeparators(path), failureClause(rc, text)));
}

Connection::Connection() = default;

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString &connectionString)
{
    Close();
    m_madeEmpty = false;
    ConnectionTarget target = parseConnectionString(connectionString);
    const QString path = target.filePath();
    QByteArray key = target.password.toUtf8();
    wipeSecret(target.password);
    // Whatever happens below, the key goes when this returns.
    const auto keyGone = qScopeGuard([&key] { wipe(key); });
    // What builds killed half-way left in the folder goes first.
    removeLeftoversOfEndedBuilds(target.folder);
    // Only a regular file is opened: reading a pipe or a device would wait
    // for ever, and the window with it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw openFailure(path, SQLITE_CANTOPEN,
                          info.isDir() ? QStringLiteral("it is a folder, not a file")
                                       : QStringLiteral("it is not a regular file (a pipe, a device or a socket)"));
    // An empty key would make or read a store in the clear.
    if (key.isEmpty())
        throw openFailure(path, SQLITE_AUTH,
                          QStringLiteral("the store password is empty. Set NIVRA_STORE_PASSWORD, or the Password entry "
                                         "of the [Store] section of the settings file, to the store's password"));

    if (!QFileInfo::exists(path)) {
        QString password = QString::fromUtf8(key);
        const auto passwordGone = qScopeGuard([&password] { wipeSecret(password); });
        createEmptyStore(path, password);
        openExisting(path, key);
        m_madeEmpty = true;
        return;
    }
    openExisting(path, key);
}

namespace {

// Opens the store with the password: the key worked out from it is the
// engine's own for its default settings; a file keyed some other way still
// opens with the password itself.
int openWithPassword(const QString &path, OpenFor purpose, const QByteArray &passwordKey, sqlite3 **db,
                     bool *hasDict, bool *hasDicteng)
{
    QByteArray password = passwordKey;
    int rc = SQLITE_NOTADB;
    const QByteArray salt = storeSalt(path);
    if (!salt.isEmpty())
        rc = openKeyed(path, purpose, rawStoreKey(password, salt), db, hasDict, hasDicteng);
    if (rc == SQLITE_NOTADB)
        rc = openKeyed(path, purpose, password, db, hasDict, hasDicteng);
    wipe(password);
    return rc;
}

// Whether every page of the store reads as it should.
bool passesQuickCheck(sqlite3 *db)
{
    sqlite3_stmt *check = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK
              && sqlite3_step(check) == SQLITE_ROW
              && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok") == 0
              && sqlite3_step(check) == SQLITE_DONE;
    sqlite3_finalize(check);
    return ok;
}

// The first column a word table lacks, in words; empty when both have all.
QString missingColumn(sqlite3 *db)
{
    static const struct {
        const char *table;
        const char *columns[3];
    } kTables[] = {{"dict", {"sno", "hindi_word", "english_word"}}, {"Dicteng", {"sno", "english_word", "hindi_word"}}};
    for (const auto &t : kTables) {
        QStringList have;
        sqlite3_stmt *info = nullptr;
        const QByteArray sql = QByteArray("PRAGMA table_info(") + t.table + ")";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &info, nullptr) == SQLITE_OK) {
            while (sqlite3_step(info) == SQLITE_ROW)
                have << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 1))).toLower();
        }
        sqlite3_finalize(info);
        for (const char *column : t.columns) {
            if (!have.contains(QLatin1String(column)))
                return QStringLiteral("its table %1 has no column %2, so it is not a word store of this program")
                    .arg(QLatin1String(t.table), QLatin1String(column));
        }
    }
    return QString();
}

QString fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names.join(QStringLiteral(" and "));
}

} // namespace

void Connection::openExisting(const QString &path, const QByteArray &passwordKey)
{
    bool hasDict = false;
    bool hasDicteng = false;
    sqlite3 *db = nullptr;
    restoreInterruptedRecovery(path);
    const QStringList sidecars = existingSidecars(path);
    // Reading a pipe or a device in a sidecar's place would wait for ever.
    for (const QString &sidecar : sidecars) {
        if (!QFileInfo(sidecar).isFile())
            throw openFailure(path, SQLITE_CANTOPEN,
                              QStringLiteral("%1 beside it is not a regular file (a folder, a pipe, a device or a "
                                             "socket), and the store cannot be opened safely with it there. Move %1 "
                                             "out of the folder and start again")
                                  .arg(QFileInfo(sidecar).fileName()));
    }
    std::optional<RecoveryCopy> copy;
    if (!sidecars.isEmpty()) {
        // A journal or WAL left beside the store is applied to it at the
        // first read, whether or not it belongs to it. The key is checked
        // first with the sidecars left alone, so a store refused for its
        // password is never touched; then the store and its sidecars are
        // copied aside, and the recovery is undone if the store does not
        // read whole afterwards.
        const int rc = openWithPassword(path, OpenFor::KeyCheck, passwordKey, &db, &hasDict, &hasDicteng);
        sqlite3_close(db);
        db = nullptr;
        if (rc != SQLITE_OK)
            throw openFailure(path, rc, reasonForOpenFailure(path, rc));
        copy.emplace(path);
    }
    int rc = openWithPassword(path, OpenFor::Use, passwordKey, &db, &hasDict, &hasDicteng);
    if (copy && rc == SQLITE_OK && !passesQuickCheck(db)) {
        sqlite3_close(db);
        db = nullptr;
        copy->putBack();
        throw openFailure(path, SQLITE_CORRUPT,
                          QStringLiteral("%1 beside it, left by an interrupted write, does not fit it (it may come "
                                         "from another store). The store has been left as it was; move %1 out of "
                                         "the folder and start again")
                              .arg(fileNames(sidecars)));
    }
    if (rc != SQLITE_OK) {
        if (copy)
            copy->putBack();
        throw openFailure(path, rc, reasonForOpenFailure(path, rc));
    }
    if (!hasDict || !hasDicteng) {
        sqlite3_close(db);
        if (copy)
            copy->putBack();
        throw openFailure(path, SQLITE_NOTFOUND,
                          QStringLiteral("it holds no word tables (dict and Dicteng)"));
    }
    // Both tables are checked now, not when a window first reads one.
    const QString shapeFault = missingColumn(db);
    if (!shapeFault.isEmpty()) {
        sqlite3_close(db);
        throw openFailure(path, SQLITE_NOTFOUND, shapeFault);
    }
    protectSerials(db);
    m_db = db;
    m_filePath = path;
}

int Connection::State() const
{
    return m_db ? adStateOpen : adStateClosed;
}

void Connection::Close()
{
    finalizeKept();
    if (!m_db)
        return;
    // close_v2 waits for statements still held by recordsets of this connection.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3_stmt *Connection::takePrepared(const QByteArray &sql)
{
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->first == sql) {
            sqlite3_stmt *statement = it->second;
            m_kept.erase(it);
            return statement;
        }
    }
    return nullptr;
}

void Connection::keepPrepared(const QByteArray &sql, sqlite3_stmt *statement)
{
    // A handful covers the lookups of both windows; more would only hold
    // memory for statements made once.
    constexpr size_t kKeptStatements = 8;
    if (!statement)
        return;
    if (!m_db || sqlite3_db_handle(statement) != m_db || m_kept.size() >= kKeptStatements) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_kept.emplace_back(sql, statement);
}

void Connection::finalizeKept()
{
    for (auto &kept : m_kept)
        sqlite3_finalize(kept.second);
    m_kept.clear();
}

void Connection::execute(const char *sql)
{
    if (!m_db)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The word store is not open."));
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : engineMessage(m_db, rc);
        sqlite3_free(err);
        throw engineFailure(m_db, rc, message);
    }
}

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_nested = connection.handle() && sqlite3_get_autocommit(connection.handle()) == 0;
    // IMMEDIATE takes the write lock up front, so a busy store fails here
    // rather than half-way through the write.
    connection.execute(m_nested ? "SAVEPOINT nivra_write" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (m_done || !m_connection.handle())
        return;
    try {
        m_connection.execute(m_nested ? "ROLLBACK TO nivra_write; RELEASE nivra_write" : "ROLLBACK");
    } catch (const StoreError &) {
        // The engine has already rolled back on its own.
    }
}

void Transaction::commit()
{
    m_connection.execute(m_nested ? "RELEASE nivra_write" : "COMMIT");
    m_done = true;
}

namespace {

QString creationFailure(const QString &path, int rc, const QString &engineText)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QFileInfo folderInfo(QFileInfo(path).absolutePath());
    if (folderInfo.exists() && !folderInfo.isDir())
        return QStringLiteral("The word store %1 cannot be created: %2 is a file, not a folder. Set "
                              "NIVRA_STORE_DIR to a folder you can write.")
            .arg(QDir::toNativeSeparators(path), folder);
    QString reason;
    switch (rc & 0xFF) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
        reason = QStringLiteral("its folder %1 is missing or cannot be written by this user. Make the folder "
                                "writable, or set NIVRA_STORE_DIR to a folder you can write")
                     .arg(folder);
        break;
    case SQLITE_FULL:
        reason = QStringLiteral("the disk that holds %1 is full. Make room, or set NIVRA_STORE_DIR to a folder on "
                                "another disk")
                     .arg(folder);
        break;
    default:
        reason = QStringLiteral("%1 (in the folder %2; NIVRA_STORE_DIR can name another)").arg(engineText, folder);
        break;
    }
    return QStringLiteral("The word store %1 cannot be created: %2.").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

void createEmptyStore(const QString &path, const QString &password)
{
    if (QFileInfo::exists(path))
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("The word store %1 already exists.")
                                              .arg(QDir::toNativeSeparators(path)));
    const QFileInfo info(path);
    // Built beside the final name and renamed into place, so a store that
    // exists is always a whole one.
    const QString tempPrefix = QStringLiteral(".") + info.fileName() + QStringLiteral(".new-");
    const QString temp = info.absolutePath() + QLatin1Char('/') + tempPrefix
        + QString::number(QCoreApplication::applicationPid());
    QFile::remove(temp);
    removeLeftoversOfEndedBuilds(info.absolutePath(), tempPrefix);

    if (password.isEmpty())
        throw StoreError(SQLITE_AUTH, QStringLiteral("The word store %1 cannot be created: the store password is empty.")
                                          .arg(QDir::toNativeSeparators(path)));
    // Readable by its owner alone, from the first byte on.
    {
        QFile made(temp);
        if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            made.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        QByteArray key = password.toUtf8();
        applyKey(db, key);
        char *err = nullptr;
        const QByteArray script = QByteArray("BEGIN;") + kSchema + kProtections + "COMMIT;";
        rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &err);
        sqlite3_free(err);
    }
    const QString engineText = QString::fromUtf8(sqlite3_errstr(rc));
    const int closeRc = sqlite3_close(db);
    if (rc == SQLITE_OK && closeRc != SQLITE_OK)
        rc = closeRc;
    if (rc != SQLITE_OK) {
        QFile::remove(temp);
        throw StoreError(rc, creationFailure(path, rc, engineText));
    }
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        // Another start made it in the meantime: that one is as good as ours.
        if (!QFileInfo::exists(path))
            throw StoreError(SQLITE_CANTOPEN, creationFailure(path, SQLITE_CANTOPEN, QString()));
    }
}

} // namespace nivra::store
