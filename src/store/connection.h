// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/storeerror.h"

#include <QString>

#include <QByteArray>

#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace nivra::store {

enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocationEnum { adUseServer = 2, adUseClient = 3 };

// One open, keyed word store file. Opening an absent file creates it with the
// two empty tables; an existing file is never changed by a failed open.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Kept for the callers that set it as they always have; every recordset
    // of this layer reads its rows on the client side anyway.
    int CursorLocation = adUseServer;

    // Opens the store named by a connection string (see connectionstring.h).
    // Throws StoreError naming the file and the reason.
    void Open(const QString &connectionString);
    int State() const;
    void Close();

    QString filePath() const { return m_filePath; }
    // Whether the last Open found no store and made a new, empty one.
    bool madeEmpty() const { return m_madeEmpty; }

    // Runs statements that take no parameters and return no rows.
    void execute(const char *sql);

    // The engine handle, for the other classes of this layer only.
    sqlite3 *handle() const { return m_db; }

    // Compiled statements kept for reuse, so that a lookup made on every
    // typed character is not compiled afresh each time. take() hands one
    // out (nullptr when none is kept for that text); keep() takes it back
    // reset, or finalizes it when the connection is closed or holds enough.
    sqlite3_stmt *takePrepared(const QByteArray &sql);
    void keepPrepared(const QByteArray &sql, sqlite3_stmt *statement);

private:
    void openExisting(const QString &path, const QByteArray &key);

    void finalizeKept();

    sqlite3 *m_db = nullptr;
    QString m_filePath;
    bool m_madeEmpty = false;
    std::vector<std::pair<QByteArray, sqlite3_stmt *>> m_kept;
};

// A write that lands whole or not at all. Nested uses become savepoints of
// the outer one. Without commit(), the destructor rolls back.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    bool m_nested = false;
    bool m_done = false;
};

// Creates a new store file with the two empty tables, keyed with the
// password. The file appears whole or not at all; an existing file is left
// alone and reported. Used by Connection::Open and by the data builders.
void createEmptyStore(const QString &path, const QString &password);

// The engine's text for a result code and handle, for messages.
QString engineMessage(sqlite3 *db, int rc);

// The engine's failure on the store `db` has open, worded for the user with
// the file named (see failuretext.h). `engineText` defaults to the engine's
// own message.
StoreError engineFailure(sqlite3 *db, int rc, const QString &engineText = {});

} // namespace nivra::store
