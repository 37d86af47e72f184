// SPDX-License-Identifier: GPL-3.0-or-later
// nivra-store renumber <store file>: writes a copy of a word store whose
// serial numbers have gaps (rows deleted by another program), numbered
// 1, 2, 3 ... again in the same order, beside the original as
// "<name>-renumbered.mdb". The original is only read, through a copy.
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlcipher/sqlite3.h>

#include <cstdio>

using namespace nivra::store;

namespace {

const char *const kUsage =
    "Usage: nivra-store renumber <store file>\n"
    "Writes a copy of the word store with its serial numbers running 1, 2, 3 ... again,\n"
    "in the same order, as <name>-renumbered.mdb beside it. The store itself is not\n"
    "changed. The password is the program's: NIVRA_STORE_PASSWORD, else the settings.\n";

struct Table {
    const char *name;
    const char *columns; // the two word columns, in the table's order
};
const Table kTables[] = {{"dict", "Hindi_word, english_word"}, {"Dicteng", "english_word, Hindi_word"}};

// Copies every row of a table in serial order, numbering them afresh.
qint64 copyRenumbered(sqlite3 *from, sqlite3 *to, const Table &table)
{
    sqlite3_stmt *read = nullptr;
    sqlite3_stmt *write = nullptr;
    const QByteArray select = QByteArray("SELECT ") + table.columns + " FROM " + table.name + " ORDER BY Sno";
    const QByteArray insert = QByteArray("INSERT INTO ") + table.name + " (Sno, " + table.columns + ") VALUES (?, ?, ?)";
    if (sqlite3_prepare_v2(from, select.constData(), -1, &read, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(to, insert.constData(), -1, &write, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(read ? to : from));
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        throw StoreError(SQLITE_ERROR, message);
    }
    qint64 serial = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        sqlite3_bind_int64(write, 1, ++serial);
        for (int column = 0; column < 2; ++column)
            sqlite3_bind_value(write, column + 2, sqlite3_column_value(read, column));
        if (sqlite3_step(write) != SQLITE_DONE) {
            rc = SQLITE_ERROR;
            break;
        }
        sqlite3_reset(write);
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(rc == SQLITE_DONE ? from : to));
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    if (rc != SQLITE_DONE)
        throw StoreError(rc, message);
    return serial;
}

int renumber(const QString &storePath)
{
    const QFileInfo original(storePath);
    if (!original.isFile())
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 is not a file.").arg(QDir::toNativeSeparators(storePath)));
    const QString target = original.absolutePath() + QLatin1Char('/') + original.completeBaseName()
        + QStringLiteral("-renumbered.") + original.suffix();
    if (QFileInfo::exists(target))
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 already exists; move it away first.")
                                              .arg(QDir::toNativeSeparators(target)));
    // The original is read through a copy, so not even a leftover journal of
    // it is applied to it here.
    QTemporaryDir work(original.absolutePath() + QStringLiteral("/.nivra-store-XXXXXX"));
    if (!work.isValid())
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("No room for a working copy beside %1.")
                                              .arg(QDir::toNativeSeparators(storePath)));
    QDir(work.path()).mkdir(QStringLiteral("in"));
    QDir(work.path()).mkdir(QStringLiteral("out"));
    const QString in = work.path() + QStringLiteral("/in/Divev.mdb");
    if (!QFile::copy(storePath, in))
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(storePath)));
    for (const char *suffix : {"-journal", "-wal"})
        QFile::copy(storePath + QLatin1String(suffix), in + QLatin1String(suffix));

    const QString password = storePassword();
    Connection from;
    from.Open(buildConnectionString(work.path() + QStringLiteral("/in"), password));
    Connection to;
    to.Open(buildConnectionString(work.path() + QStringLiteral("/out"), password));
    to.execute("BEGIN");
    for (const Table &table : kTables) {
        const qint64 rows = copyRenumbered(from.handle(), to.handle(), table);
        std::printf("%s: %lld words, numbered 1 to %lld\n", table.name, rows, rows);
    }
    to.execute("COMMIT");
    to.Close();
    from.Close();
    if (!QFile::rename(work.path() + QStringLiteral("/out/Divev.mdb"), target))
        throw StoreError(SQLITE_CANTOPEN, QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(target)));
    std::printf("Written: %s\nTo use it, replace %s with it.\n", qPrintable(QDir::toNativeSeparators(target)),
                qPrintable(QDir::toNativeSeparators(storePath)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args.at(0) != QLatin1String("renumber")) {
        std::fputs(kUsage, args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h")) ? stdout : stderr);
        return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h")) ? 0 : 2;
    }
    try {
        return renumber(args.at(1));
    } catch (const StoreError &e) {
        std::fprintf(stderr, "nivra-store: %s\n", qPrintable(e.message()));
        return 1;
    }
}
