// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictwin/wordindex.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace nivra {

namespace store {
class RowFeed;
}

// The keys of a window's headwords, indexed for the searches that forgive:
// the "did you mean" suggestions, and the Roman spelling of Hindi words.
// Each index is built on a worker thread from a fresh reading of the list's
// column, when it is first wanted, and follows the list's later changes.
class HeadwordIndexes : public QObject
{
    Q_OBJECT

public:
    enum Kind { Suggestions = 0, Roman = 1 };
    static constexpr int KindCount = 2;

    // How a headword is taken before its keys are made (Kruti Dev to
    // Unicode, say), and the key of each kind from what that gives. Both run
    // on the worker thread and must touch nothing shared.
    using Prepare = std::function<QString(const QString &headword)>;
    using KeyOf = std::function<QByteArray(const QString &prepared)>;
    // A fresh reading of the list's column, started on the interface thread.
    using Source = std::function<std::shared_ptr<store::RowFeed>()>;

    HeadwordIndexes(Prepare prepare, Source source, std::function<int()> listCount, QObject *parent = nullptr);
    ~HeadwordIndexes() override;

    void setKeyOf(Kind kind, KeyOf keyOf);
    QByteArray keyFor(Kind kind, const QString &headword) const;

    // Builds start only once enabled (when the list has every row); what is
    // wanted before waits till then.
    void setEnabled(bool enabled);
    // Starts building the index of that kind, unless it is there or coming.
    void want(Kind kind);
    // The index, or null while it is not built.
    const WordKeyIndex *index(Kind kind) const { return m_index[kind].get(); }

    // The list's item `item` now holds `headword`: replaced, or appended
    // after the last.
    void itemChanged(int item, const QString &headword);

signals:
    // An index has been built (or a build given up); the caller may ask again.
    void ready();

private:
    void startBuild();
    void install(unsigned kinds, std::shared_ptr<std::array<std::unique_ptr<WordKeyIndex>, KindCount>> built,
                 bool whole);
    void stopWorker();

    Prepare m_prepare;
    Source m_source;
    std::function<int()> m_listCount;
    std::array<KeyOf, KindCount> m_keyOf;
    std::array<std::unique_ptr<WordKeyIndex>, KindCount> m_index;
    bool m_enabled = false;
    unsigned m_wanted = 0;   // kinds asked for and not yet being built
    unsigned m_building = 0; // kinds the worker builds now
    std::thread m_worker;
    std::shared_ptr<store::RowFeed> m_feed;
    std::atomic<bool> m_stop{false};
    // Changes to the list since the running build began reading.
    QVector<QPair<int, QString>> m_pending;
};

} // namespace nivra
