// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/wordpairs.h"

#include "store/recordset.h"

#include <QDir>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

namespace nivra::store {

SerialTaken::SerialTaken(qint64 taken, qint64 next)
    : StoreError(SQLITE_CONSTRAINT,
                 QStringLiteral("Word number %1 has been taken by another copy of the program.").arg(taken))
    , m_taken(taken)
    , m_next(next)
{
}

qint64 LargestSerial(const std::shared_ptr<Connection> &connection, const TableQueries &table)
{
    Recordset rs;
    rs.Open(plainQuery(table, table.largestSerial), connection);
    const QVariant largest = rs.Fields(0);
    return largest.isNull() ? 0 : largest.toLongLong();
}

void CheckSerialsUnbroken(const std::shared_ptr<Connection> &connection, const TableQueries &table, qint64 listed)
{
    if (LargestSerial(connection, table) == listed)
        return;
    // The table's name is the program's own, never typed text.
    const QString t = table.table;
    Recordset rs;
    rs.Open(plainQuery(table, QStringLiteral("SELECT CASE WHEN (SELECT MIN(Sno) FROM %1) < 1 THEN 0 "
                                             "WHEN NOT EXISTS (SELECT 1 FROM %1 WHERE Sno = 1) THEN 1 "
                                             "ELSE (SELECT MIN(a.Sno) + 1 FROM %1 AS a WHERE NOT EXISTS "
                                             "(SELECT 1 FROM %1 AS b WHERE b.Sno = a.Sno + 1)) END")
                                  .arg(t)),
            connection);
    const qint64 missing = rs.Fields(0).toLongLong();
    const QString store = QDir::toNativeSeparators(connection->filePath());
    const QString what = missing > 0 ? QStringLiteral("word number %1 of table %2 is missing").arg(missing).arg(t)
                                     : QStringLiteral("table %1 holds numbers below 1").arg(t);
    throw StoreError(SQLITE_CORRUPT,
                     QStringLiteral("The word store %1 cannot be used as it is: %2, so every later word would show "
                                    "the translation of another. Another program has changed it. Make a renumbered "
                                    "copy with the command\n    nivra-store renumber \"%1\"\nand put the copy in "
                                    "its place; the store itself is left as it is.")
                         .arg(store, what));
}

namespace {

QStringList headwordsBetween(const std::shared_ptr<Connection> &connection, const TableQueries &table,
                             qint64 from, qint64 to)
{
    QStringList words;
    if (from > to)
        return words;
    Recordset rs;
    rs.Open(serialRangeQuery(table, table.headwordsBetween, from, to), connection);
    while (!rs.isEOF()) {
        words.append(rs.Fields(0).toString());
        rs.MoveNext();
    }
    if (words.size() != to - from + 1)
        throw StoreError(SQLITE_CORRUPT, QStringLiteral("the serial numbers of the store have a gap"));
    return words;
}

void requireStore(const std::shared_ptr<Connection> &connection)
{
    if (!connection || connection->State() != adStateOpen)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The word store is not open."));
}

} // namespace

QStringList AppendPair(const std::shared_ptr<Connection> &connection, const TableQueries &table,
                       qint64 serial, const PairFields &fields, qint64 listed)
{
    requireStore(connection);
    Transaction transaction(*connection);
    const qint64 largest = LargestSerial(connection, table);
    // The number stays the user's to confirm: nothing is written under
    // another one than the one the panel shows.
    if (serial != largest + 1)
        throw SerialTaken(serial, largest + 1);
    const QStringList missing = headwordsBetween(connection, table, listed + 1, serial - 1);

    Recordset rs;
    rs.Open(serialQuery(table, table.rowBySerial, serial), connection, adOpenKeyset, adLockOptimistic);
    rs.AddNew();
    rs.setField(rs.fieldName(0), serial);
    for (const auto &field : fields)
        rs.setField(field.first, field.second);
    rs.Update();
    rs.Close();
    transaction.commit();
    return missing;
}

void UpdatePair(const std::shared_ptr<Connection> &connection, const TableQueries &table,
                qint64 serial, const PairFields &fields)
{
    requireStore(connection);
    Recordset rs;
    rs.Open(serialQuery(table, table.rowBySerial, serial), connection, adOpenKeyset, adLockOptimistic);
    if (rs.isEOF())
        throw StoreError(SQLITE_NOTFOUND, QStringLiteral("word number %1 is no longer in the store").arg(serial));
    for (const auto &field : fields)
        rs.setField(field.first, field.second);
    // One statement in its own transaction; it writes exactly this row or nothing.
    rs.Update();
}

QString WriteFailureReason(const StoreError &error, const std::shared_ptr<Connection> &connection)
{
    const QString file = connection ? QDir::toNativeSeparators(connection->filePath()) : QString();
    if (connection && !file.isEmpty() && !QFileInfo::exists(connection->filePath()))
        return QStringLiteral("the word store %1 is no longer there").arg(file);
    QString reason;
    switch (error.code() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = QStringLiteral("the word store is in use by another program");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        reason = QStringLiteral("the word store %1 cannot be written: the file, its folder or the disk refused the "
                                "change. Check that the disk works and that the file and its folder are writable, or "
                                "set NIVRA_STORE_DIR to a folder you can write")
                     .arg(file);
        break;
    case SQLITE_FULL:
        reason = QStringLiteral("the disk that holds the word store is full");
        break;
    default:
        reason = error.reason().isEmpty() ? error.message() : error.reason();
        break;
    }
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

} // namespace nivra::store
