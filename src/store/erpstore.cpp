// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/erpstore.h"

#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/rowfeed.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include "shell/secretwipe.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace nivra {

std::shared_ptr<store::Connection> StoreConnection;

namespace {

// A store being opened ahead of its first use. Only the worker touches the
// connection until it has said it is done.
struct Prewarm
{
    std::thread worker;
    std::mutex mutex;
    std::condition_variable doneChanged;
    // The worker has finished its work (it may not have ended yet).
    bool done = true;
    // From PrewarmStore until OpenStore has taken (or refused) the connection.
    bool started = false;
    QString connectionString;
    std::shared_ptr<store::Connection> connection;
    store::Query listQuery;
    int firstBlockRows = store::RowFeed::FirstBlockRows;
    std::shared_ptr<store::RowFeed> feed;

    ~Prewarm()
    {
        if (worker.joinable())
            worker.join();
        if (feed)
            feed->Stop();
    }
};

Prewarm &prewarm()
{
    static Prewarm p;
    return p;
}

// Lists being read for the windows; each is stopped before the store closes.
std::vector<std::weak_ptr<store::RowFeed>> &feeds()
{
    static std::vector<std::weak_ptr<store::RowFeed>> running;
    return running;
}

// Waits until the worker has done its work. It is not joined here: a
// thread's last moments can wait their turn for a processor behind busier
// threads, and nothing needs them.
void waitForWorker(Prewarm &p)
{
    std::unique_lock<std::mutex> lock(p.mutex);
    p.doneChanged.wait(lock, [&p] { return p.done; });
}

void stopPrewarmedFeed(Prewarm &p)
{
    if (p.feed)
        p.feed->Stop();
    p.feed.reset();
    p.listQuery = {};
}

// The connection opened ahead for exactly this connection string, once.
std::shared_ptr<store::Connection> takePrewarmed(const QString &connectionString)
{
    Prewarm &p = prewarm();
    if (!p.started)
        return nullptr;
    p.started = false;
    waitForWorker(p);
    std::shared_ptr<store::Connection> c = std::move(p.connection);
    const bool same = p.connectionString == connectionString;
    wipeSecret(p.connectionString);
    if (same && c && c->State() == store::adStateOpen)
        return c;
    // Words read from a store that is not the one being opened are not its words.
    stopPrewarmedFeed(p);
    return nullptr;
}

} // namespace

void PrewarmStore(const store::Query &listQuery, int firstBlockRows)
{
    Prewarm &p = prewarm();
    if (p.started)
        return;
    waitForWorker(p);
    if (p.worker.joinable())
        p.worker.join();
    stopPrewarmedFeed(p);
    p.started = true;
    p.done = false;
    p.connectionString = store::storeConnectionString();
    p.listQuery = listQuery;
    p.firstBlockRows = firstBlockRows;
    p.worker = std::thread([&p, text = p.connectionString] {
        const auto done = qScopeGuard([&p] {
            {
                const std::lock_guard<std::mutex> lock(p.mutex);
                p.done = true;
            }
            p.doneChanged.notify_all();
        });
        // The key derivation is long work on a spare core. Below the
        // program's own thread and the display server in priority, it never
        // keeps either waiting for a processor while the first window is
        // built; the list reading it starts inherits the same priority.
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
        auto connection = std::make_shared<store::Connection>();
        try {
            connection->Open(text);
            p.connection = connection;
        } catch (const store::StoreError &) {
            // OpenStore opens again and reports it.
            return;
        }
        // The list is read on while the windows are built and after: the
        // window shows the rows read so far and takes the rest as they come.
        if (!p.listQuery.text.isEmpty())
            p.feed = store::RowFeed::Start(connection, p.listQuery, p.firstBlockRows);
    });
}

std::shared_ptr<store::RowFeed> TakePrefetchedColumn(const store::Query &query)
{
    Prewarm &p = prewarm();
    waitForWorker(p);
    std::shared_ptr<store::RowFeed> feed;
    if (p.feed && p.listQuery.text == query.text && p.listQuery.parameters == query.parameters)
        feed = std::move(p.feed);
    stopPrewarmedFeed(p);
    if (feed)
        feeds().push_back(feed);
    return feed;
}

bool ListReadAhead(const store::Query &query)
{
    Prewarm &p = prewarm();
    if (!p.started)
        return false;
    waitForWorker(p);
    return p.connection && p.connection->State() == store::adStateOpen && !p.connection->madeEmpty() && p.feed
        && p.listQuery.text == query.text && p.listQuery.parameters == query.parameters;
}

std::shared_ptr<store::RowFeed> ReadListColumn(const store::Query &query)
{
    std::shared_ptr<store::RowFeed> feed = store::RowFeed::Start(StoreConnection, query);
    feeds().push_back(feed);
    return feed;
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
    // No list is read on through a connection that is closing.
    for (const std::weak_ptr<store::RowFeed> &running : feeds()) {
        if (std::shared_ptr<store::RowFeed> feed = running.lock())
            feed->Stop();
    }
    feeds().clear();
    stopPrewarmedFeed(prewarm());
    if (StoreConnection && StoreConnection->State() == store::adStateOpen)
        StoreConnection->Close();
    StoreConnection.reset();
}

} // namespace nivra
