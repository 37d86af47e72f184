// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace nivra::store {

// A prepared statement with its parameters bound; finalized on destruction.
// Internal to the store layer.
class Connection;

class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    // Takes a compiled statement the connection kept, if it has one for
    // this text, and gives it back to the connection when destroyed.
    Statement(Connection &connection, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QVariant &value); // index from 1
    // Steps once; true while a row is available. Throws StoreError.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QVariant column(int i) const;
    // column(i).toString(), without the variant on the way.
    QString columnText(int i) const;

private:
    void prepare(const QByteArray &utf8);

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    Connection *m_keeper = nullptr;
    QByteArray m_sql;
};

} // namespace nivra::store
