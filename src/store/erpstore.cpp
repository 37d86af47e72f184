// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/erpstore.h"

#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include "shell/secretwipe.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <thread>

namespace nivra {

std::shared_ptr<store::Connection> StoreConnection;

namespace {

// A store being opened ahead of its first use. Only the worker touches the
// connection until the thread has been joined.
struct Prewarm
{
    std::thread worker;
    QString connectionString;
    std::shared_ptr<store::Connection> connection;
    store::Query listQuery;
    std::optional<PrefetchedColumn> column;

    ~Prewarm()
    {
        if (worker.joinable())
            worker.join();
    }
};

Prewarm &prewarm()
{
    static Prewarm p;
    return p;
}

// The connection opened ahead for exactly this connection string, once.
std::shared_ptr<store::Connection> takePrewarmed(const QString &connectionString)
{
    Prewarm &p = prewarm();
    if (!p.worker.joinable())
        return nullptr;
    p.worker.join();
    std::shared_ptr<store::Connection> c = std::move(p.connection);
    const bool same = p.connectionString == connectionString;
    wipeSecret(p.connectionString);
    if (same && c && c->State() == store::adStateOpen)
        return c;
    // Words read from a store that is not the one being opened are not its words.
    p.column.reset();
    return nullptr;
}

} // namespace

void PrewarmStore(const store::Query &listQuery, int rowsAhead)
{
    Prewarm &p = prewarm();
    if (p.worker.joinable())
        return;
    p.connectionString = store::storeConnectionString();
    p.listQuery = listQuery;
    p.column.reset();
    p.worker = std::thread([&p, text = p.connectionString, rowsAhead] {
        auto connection = std::make_shared<store::Connection>();
        try {
            connection->Open(text);
            p.connection = connection;
        } catch (const store::StoreError &) {
            // OpenStore opens again and reports it.
            return;
        }
        if (p.listQuery.text.isEmpty())
            return;
        try {
            // Enough rows to cover the time the windows take to build; the
            // rest of a long list is read on by the window as it always was.
            PrefetchedColumn column;
            column.rest = std::make_unique<store::Recordset>();
            column.rest->Open(p.listQuery, connection);
            while (!column.rest->isEOF() && column.rows.size() < rowsAhead) {
                column.rows.append(column.rest->Fields(0).toString());
                column.rest->MoveNext();
            }
            if (column.rest->isEOF())
                column.rest.reset();
            p.column = std::move(column);
        } catch (const store::StoreError &) {
            // The window reads the list itself and reports what goes wrong.
        }
    });
}

std::optional<PrefetchedColumn> TakePrefetchedColumn(const store::Query &query)
{
    Prewarm &p = prewarm();
    if (p.worker.joinable())
        p.worker.join();
    std::optional<PrefetchedColumn> column;
    if (p.column && p.listQuery.text == query.text && p.listQuery.parameters == query.parameters)
        column = std::move(p.column);
    p.column.reset();
    p.listQuery = {};
    return column;
}

void OpenStore()
{
    QString connectionString = store::storeConnectionString();
    const auto passwordGone = qScopeGuard([&connectionString] { wipeSecret(connectionString); });
    std::shared_ptr<store::Connection> connection = takePrewarmed(connectionString);
    if (!connection) {
        connection = std::make_shared<store::Connection>();
        StoreConnection = connection;
        connection->CursorLocation = store::adUseClient;
        connection->Open(connectionString);
        return;
    }
    connection->CursorLocation = store::adUseClient;
    StoreConnection = connection;
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

double NextSerialNumber(const QString &TableName, const QString &FieldName)
{
    const store::TableQueries *table = nullptr;
    for (const store::TableQueries *t : {&store::hindiToEnglishQueries(), &store::englishToHindiQueries()}) {
        if (t->serialTableName.compare(TableName, Qt::CaseInsensitive) == 0
            && t->serialField.compare(FieldName, Qt::CaseInsensitive) == 0)
            table = t;
    }
    if (!table)
        throw store::StoreError(0, QStringLiteral("There is no serial number for %1.%2.").arg(TableName, FieldName));

    // A reopen that fails leaves the connection the windows are using in place.
    const std::shared_ptr<store::Connection> working = StoreConnection;
    try {
        OpenStore();
    } catch (const store::StoreError &) {
        StoreConnection = working;
        throw;
    }
    store::Recordset rs;
    rs.CursorLocation = store::adUseClient;
    rs.Open(store::plainQuery(*table, table->largestSerial), StoreConnection);
    const QVariant largest = rs.Fields(0);
    rs.Close();
    if (largest.isNull())
        return 1;
    return leadingNumber(largest.toString()) + 1;
}

void CloseStore()
{
    if (StoreConnection && StoreConnection->State() == store::adStateOpen)
        StoreConnection->Close();
    StoreConnection.reset();
}

} // namespace nivra
