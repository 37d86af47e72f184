// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/connection.h"
#include "store/querycatalogue.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>
#include <memory>

namespace nivra::store {

class Statement;

enum CursorTypeEnum { adOpenUnspecified = -1, adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockTypeEnum { adLockUnspecified = -1, adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };

// The rows of one query, walked in order: a window opens it, reads or
// writes, and closes it before its handler returns. Rows are read from the
// engine as the caller moves, so walking a whole table costs no more memory
// than one row. A field that holds no value reads as a null QVariant.
//
// Errors (a query the engine refuses, a field that is not there, a move past
// the end, a write the store refuses) are thrown as StoreError; a refused
// write leaves the store as it was.
class Recordset
{
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    int CursorLocation = adUseServer;
    int CursorType = adOpenForwardOnly;
    int LockType = adLockReadOnly;

    // Unspecified (-1) arguments take the properties set before.
    void Open(const Query &query, const std::shared_ptr<Connection> &connection,
              int cursorType = adOpenUnspecified, int lockType = adLockUnspecified, int options = -1);
    int State() const;
    void Close();

    bool isBOF() const;
    bool isEOF() const;
    void MoveNext();
    void MoveLast();

    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int index) const;
    QVariant Fields(int index) const;
    QVariant Fields(const QString &name) const;

    // Starts a new row; its fields are set by position or name, and Update
    // writes it. Setting a field without AddNew changes the current row.
    void AddNew();
    void setField(int index, const QVariant &value);
    void setField(const QString &name, const QVariant &value);
    void Update();

private:
    using Row = QVector<QVariant>;
    enum class Edit { None, Adding, Changing };

    int indexOf(const QString &name) const;
    void requireOpen() const;
    void requireWritable() const;
    void fetchNext();
    void drainPending();
    int keyColumn() const;

    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<Statement> m_statement;
    QString m_table;
    QStringList m_names;
    std::deque<Row> m_pending; // rows read ahead of the cursor
    Row m_row;
    Row m_edited;
    QVector<bool> m_touched;
    Edit m_edit = Edit::None;
    bool m_open = false;
    bool m_hasRow = false;
    bool m_statementDone = true;
    bool m_empty = true;
    bool m_writable = false;
};

} // namespace nivra::store
