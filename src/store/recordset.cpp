// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/recordset.h"

#include "store/statement.h"
#include "store/storeerror.h"

#include <sqlcipher/sqlite3.h>

namespace nivra::store {

namespace {

QString quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

StoreError noCurrentRow()
{
    return StoreError(SQLITE_MISUSE, QStringLiteral("There is no current row: the recordset is at its beginning or its end."));
}

} // namespace

Recordset::Recordset() = default;

Recordset::~Recordset()
{
    Close();
}

void Recordset::Open(const Query &query, const std::shared_ptr<Connection> &connection,
                     int cursorType, int lockType, int /*options*/)
{
    Close();
    if (!connection || connection->State() != adStateOpen)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The word store is not open."));
    if (cursorType != adOpenUnspecified)
        CursorType = cursorType;
    if (lockType != adLockUnspecified)
        LockType = lockType;

    m_connection = connection;
    m_table = query.table;
    m_writable = LockType == adLockOptimistic || LockType == adLockPessimistic;
    m_open = true;
    if (query.findsNothing) {
        m_empty = true;
        m_hasRow = false;
        return;
    }
    m_statement = std::make_unique<Statement>(*connection, query.text);
    for (int i = 0; i < query.parameters.size(); ++i)
        m_statement->bind(i + 1, query.parameters.at(i));
    const int n = m_statement->columnCount();
    for (int i = 0; i < n; ++i)
        m_names.append(m_statement->columnName(i));
    m_statementDone = false;
    try {
        fetchNext();
    } catch (...) {
        Close();
        throw;
    }
    m_empty = !m_hasRow;
}

int Recordset::State() const
{
    return m_open ? adStateOpen : adStateClosed;
}

void Recordset::Close()
{
    m_statement.reset();
    m_connection.reset();
    m_names.clear();
    m_pending.clear();
    m_row.clear();
    m_edited.clear();
    m_touched.clear();
    m_edit = Edit::None;
    m_open = false;
    m_hasRow = false;
    m_statementDone = true;
    m_empty = true;
    m_writable = false;
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The recordset is closed."));
}

void Recordset::requireWritable() const
{
    requireOpen();
    if (!m_writable || m_table.isEmpty())
        throw StoreError(SQLITE_READONLY, QStringLiteral("This recordset cannot be written."));
}

void Recordset::fetchNext()
{
    if (!m_pending.empty()) {
        m_row = std::move(m_pending.front());
        m_pending.pop_front();
        m_hasRow = true;
        return;
    }
    if (!m_statementDone && m_statement->step()) {
        const int n = int(m_names.size());
        m_row.resize(n);
        for (int i = 0; i < n; ++i)
            m_row[i] = m_statement->column(i);
        m_hasRow = true;
        return;
    }
    m_statementDone = true;
    m_hasRow = false;
}

// Writes must not run while the engine is still in the middle of this query:
// the rows not yet read are taken in first.
void Recordset::drainPending()
{
    if (m_statementDone || !m_statement)
        return;
    const int n = int(m_names.size());
    while (m_statement->step()) {
        Row r(n);
        for (int i = 0; i < n; ++i)
            r[i] = m_statement->column(i);
        m_pending.push_back(std::move(r));
    }
    m_statementDone = true;
    m_statement->reset();
}

bool Recordset::isBOF() const
{
    return !m_open || m_empty;
}

bool Recordset::isEOF() const
{
    return !m_open || !m_hasRow;
}

void Recordset::MoveNext()
{
    requireOpen();
    if (!m_hasRow)
        throw noCurrentRow();
    m_edit = Edit::None;
    fetchNext();
}

void Recordset::MoveLast()
{
    requireOpen();
    if (m_empty)
        throw noCurrentRow();
    m_edit = Edit::None;
    Row last = m_row;
    for (;;) {
        fetchNext();
        if (!m_hasRow)
            break;
        last = std::move(m_row);
    }
    m_row = std::move(last);
    m_hasRow = true;
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= m_names.size())
        throw StoreError(SQLITE_RANGE, QStringLiteral("There is no field %1 in this recordset.").arg(index));
    return m_names.at(index);
}

int Recordset::indexOf(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw StoreError(SQLITE_RANGE, QStringLiteral("There is no field \"%1\" in this recordset.").arg(name));
}

QVariant Recordset::Fields(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_names.size())
        fieldName(index); // throws, naming the field
    if (m_edit != Edit::None)
        return m_edited.at(index);
    if (!m_hasRow)
        throw noCurrentRow();
    return m_row.at(index);
}

QVariant Recordset::Fields(const QString &name) const
{
    requireOpen();
    return Fields(indexOf(name));
}

void Recordset::AddNew()
{
    requireWritable();
    m_edited = Row(int(m_names.size()));
    m_touched = QVector<bool>(int(m_names.size()), false);
    m_edit = Edit::Adding;
}

void Recordset::setField(int index, const QVariant &value)
{
    requireWritable();
    fieldName(index);
    if (m_edit == Edit::None) {
        if (!m_hasRow)
            throw noCurrentRow();
        m_edited = m_row;
        m_touched = QVector<bool>(int(m_names.size()), false);
        m_edit = Edit::Changing;
    }
    m_edited[index] = value;
    m_touched[index] = true;
}

void Recordset::setField(const QString &name, const QVariant &value)
{
    requireWritable();
    setField(indexOf(name), value);
}

int Recordset::keyColumn() const
{
    Statement info(m_connection->handle(), QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_table)));
    while (info.step()) {
        if (info.column(5).toInt() == 1) {
            const QString key = info.column(1).toString();
            for (int i = 0; i < m_names.size(); ++i) {
                if (m_names.at(i).compare(key, Qt::CaseInsensitive) == 0)
                    return i;
            }
        }
    }
    throw StoreError(SQLITE_MISUSE, QStringLiteral("The row cannot be written back: the query does not read its serial number."));
}

void Recordset::Update()
{
    requireWritable();
    if (m_edit == Edit::None)
        return;
    if (m_connection->State() != adStateOpen)
        throw StoreError(SQLITE_MISUSE, QStringLiteral("The word store is not open."));
    drainPending();

    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_touched.at(i)) {
            columns.append(quoted(m_names.at(i)));
            values.append(m_edited.at(i));
        }
    }

    Transaction transaction(*m_connection);
    if (m_edit == Edit::Adding) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table));
        } else {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        Statement insert(m_connection->handle(), sql);
        for (int i = 0; i < values.size(); ++i)
            insert.bind(i + 1, values.at(i));
        insert.step();
    } else {
        if (columns.isEmpty()) {
            m_edit = Edit::None;
            return;
        }
        const int key = keyColumn();
        QStringList sets;
        for (const QString &c : columns)
            sets.append(c + QStringLiteral("=?"));
        Statement update(m_connection->handle(), QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                                                     .arg(quoted(m_table), sets.join(QLatin1Char(',')),
                                                          quoted(m_names.at(key))));
        for (int i = 0; i < values.size(); ++i)
            update.bind(i + 1, values.at(i));
        update.bind(values.size() + 1, m_row.at(key));
        update.step();
        if (sqlite3_changes(m_connection->handle()) != 1)
            throw StoreError(SQLITE_NOTFOUND, QStringLiteral("The word pair is no longer in the store."));
    }
    transaction.commit();

    m_row = m_edited;
    m_hasRow = true;
    m_empty = false;
    m_edit = Edit::None;
}

} // namespace nivra::store
