// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/rowfeed.h"

#include "store/connection.h"
#include "store/statement.h"

#include <sqlite3.h>

#include <algorithm>

namespace nivra::store {

RowFeed::RowFeed(std::shared_ptr<Connection> connection, const Query &query)
    : m_connection(std::move(connection))
    , m_query(query)
{
}

std::shared_ptr<RowFeed> RowFeed::Start(std::shared_ptr<Connection> connection, const Query &query,
                                        int firstBlockRows)
{
    std::shared_ptr<RowFeed> feed(new RowFeed(std::move(connection), query));
    feed->m_firstBlockRows = std::max(1, firstBlockRows);
    feed->m_thread = std::thread([raw = feed.get()] { raw->Run(); });
    return feed;
}

RowFeed::~RowFeed()
{
    Stop();
}

void RowFeed::Run()
{
    QStringList rows;
    try {
        if (!m_connection || m_connection->State() != adStateOpen)
            throw StoreError(SQLITE_MISUSE, QStringLiteral("The word store is not open."));
        if (!m_query.findsNothing) {
            // Compiled apart from the connection's kept statements, which
            // belong to the thread that owns the connection.
            Statement statement(m_connection->handle(), m_query.text);
            for (int i = 0; i < m_query.parameters.size(); ++i)
                statement.bind(i + 1, m_query.parameters.at(i));
            int block = m_firstBlockRows;
            rows.reserve(block);
            while (!m_stop.load(std::memory_order_relaxed) && statement.step()) {
                rows.append(statement.columnText(0));
                if (rows.size() >= block) {
                    Push(rows, false);
                    // Blocks grow towards BlockRows, so a list of a few
                    // ten thousand rows is not read into room for many more.
                    block = std::min(BlockRows, std::max(SecondBlockRows, 2 * block));
                    rows.reserve(block);
                }
            }
        }
    } catch (const StoreError &e) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failure = e;
    }
    Push(rows, true);
}

void RowFeed::Push(QStringList &rows, bool last)
{
    std::function<void()> notify;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ready.isEmpty())
            m_ready = std::move(rows);
        else
            m_ready.append(rows);
        rows = QStringList();
        if (last)
            m_ended = true;
        notify = m_notify;
    }
    m_changed.notify_all();
    if (notify)
        notify();
}

QStringList RowFeed::Take(bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (wait)
        m_changed.wait(lock, [this] { return !m_ready.isEmpty() || m_ended; });
    QStringList rows = std::move(m_ready);
    m_ready = QStringList();
    if (m_ended)
        m_taken = true;
    return rows;
}

QStringList RowFeed::Finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended; });
    QStringList rows = std::move(m_ready);
    m_ready = QStringList();
    m_taken = true;
    return rows;
}

bool RowFeed::Done() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taken;
}

std::optional<StoreError> RowFeed::Failure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failure;
}

void RowFeed::SetNotify(std::function<void()> notify)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notify = std::move(notify);
}

void RowFeed::Stop()
{
    m_stop.store(true, std::memory_order_relaxed);
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notify = nullptr;
}

} // namespace nivra::store
