// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/querycatalogue.h"
#include "store/storeerror.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace nivra::store {

class Connection;

// The first column of a query, read on a worker thread and handed over in
// blocks as they come, so that a window can show its first rows at once and
// take the rest while the user already types. The first block is small (a
// screenful and more), the later ones larger, doubling up to BlockRows.
//
// The worker reads through the engine handle of a connection that stays
// open until the feed has ended or been stopped; it uses nothing of the
// connection but the handle, which the engine serialises, so the owner may
// go on reading through the connection meanwhile. Writing to the store is
// left until the feed has ended (see Finish).
class RowFeed {
public:
    static constexpr int FirstBlockRows = 512;
    static constexpr int SecondBlockRows = 8192;
    static constexpr int BlockRows = 65536;

    // Starts reading `query` on a thread of its own; the first block holds
    // `firstBlockRows` rows.
    static std::shared_ptr<RowFeed> Start(std::shared_ptr<Connection> connection, const Query &query,
                                          int firstBlockRows = FirstBlockRows);

    ~RowFeed();
    RowFeed(const RowFeed &) = delete;
    RowFeed &operator=(const RowFeed &) = delete;

    const Query &query() const { return m_query; }

    // The rows read since the last take. With `wait`, waits until there are
    // some or the feed has ended.
    QStringList Take(bool wait);
    // Waits for the worker to read every row and takes all that are left.
    QStringList Finish();
    // True once the last row has been read (or reading failed) and taken.
    bool Done() const;
    // Why reading stopped early, once it has; the rows before it stay good.
    std::optional<StoreError> Failure() const;

    // Called on the worker's thread whenever rows or the end have come.
    // Set it before the first Take that may find the feed not done.
    void SetNotify(std::function<void()> notify);

    // Asks the worker to stop and waits for it; no notification comes
    // after. Rows not yet taken are dropped.
    void Stop();

private:
    RowFeed(std::shared_ptr<Connection> connection, const Query &query);
    void Run();
    void Push(QStringList &rows, bool last);

    std::shared_ptr<Connection> m_connection;
    Query m_query;
    std::thread m_thread;
    int m_firstBlockRows = FirstBlockRows;
    std::atomic<bool> m_stop{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QStringList m_ready;
    bool m_ended = false;
    bool m_taken = false;
    std::optional<StoreError> m_failure;
    std::function<void()> m_notify;
};

} // namespace nivra::store
