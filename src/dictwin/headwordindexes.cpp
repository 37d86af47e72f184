// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/headwordindexes.h"

#include "store/rowfeed.h"

#include <QMetaObject>
#include <QStringList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nivra {

HeadwordIndexes::HeadwordIndexes(Prepare prepare, Source source, std::function<int()> listCount, QObject *parent)
    : QObject(parent)
    , m_prepare(std::move(prepare))
    , m_source(std::move(source))
    , m_listCount(std::move(listCount))
{
}

HeadwordIndexes::~HeadwordIndexes()
{
    stopWorker();
}

void HeadwordIndexes::setKeyOf(Kind kind, KeyOf keyOf)
{
    m_keyOf[kind] = std::move(keyOf);
}

QByteArray HeadwordIndexes::keyFor(Kind kind, const QString &headword) const
{
    return m_keyOf[kind] ? m_keyOf[kind](m_prepare ? m_prepare(headword) : headword) : QByteArray();
}

void HeadwordIndexes::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_enabled && m_wanted && !m_worker.joinable())
        startBuild();
}

void HeadwordIndexes::want(Kind kind)
{
    const unsigned bit = 1u << kind;
    if (m_index[kind] || !m_keyOf[kind] || (m_building & bit))
        return;
    m_wanted |= bit;
    if (m_enabled && !m_worker.joinable())
        startBuild();
}

void HeadwordIndexes::stopWorker()
{
    m_stop = true;
    if (m_feed)
        m_feed->Stop();
    if (m_worker.joinable())
        m_worker.join();
    m_feed.reset();
    m_stop = false;
}

void HeadwordIndexes::startBuild()
{
    std::shared_ptr<store::RowFeed> feed;
    try {
        feed = m_source ? m_source() : nullptr;
    } catch (...) {
        feed = nullptr;
    }
    if (!feed)
        return;
    m_feed = feed;
    m_building = m_wanted;
    m_wanted = 0;
    m_pending.clear();
    const unsigned kinds = m_building;
    auto built = std::make_shared<std::array<std::unique_ptr<WordKeyIndex>, KindCount>>();
    for (int k = 0; k < KindCount; ++k) {
        if (kinds & (1u << k))
            (*built)[k] = std::make_unique<WordKeyIndex>();
    }
    const Prepare prepare = m_prepare;
    const std::array<KeyOf, KindCount> keyOf = m_keyOf;
    m_worker = std::thread([this, feed, built, kinds, prepare, keyOf] {
        bool whole = true;
        for (;;) {
            const QStringList rows = feed->Take(true);
            for (const QString &row : rows) {
                const QString prepared = prepare ? prepare(row) : row;
                for (int k = 0; k < KindCount; ++k) {
                    if (kinds & (1u << k))
                        (*built)[k]->append(keyOf[k](prepared));
                }
            }
            if (m_stop) {
                whole = false;
                break;
            }
            if (feed->Done())
                break;
        }
        if (feed->Failure())
            whole = false;
        if (whole) {
            for (int k = 0; k < KindCount; ++k) {
                if (kinds & (1u << k))
                    (*built)[k]->finish();
            }
        }
        QMetaObject::invokeMethod(
            this, [this, kinds, built, whole] { install(kinds, built, whole); }, Qt::QueuedConnection);
    });
}

void HeadwordIndexes::install(unsigned kinds,
                              std::shared_ptr<std::array<std::unique_ptr<WordKeyIndex>, KindCount>> built,
                              bool whole)
{
    if (m_worker.joinable())
        m_worker.join();
    m_feed.reset();
    m_building = 0;
    const int count = m_listCount ? m_listCount() : -1;
    for (int k = 0; k < KindCount; ++k) {
        if (!(kinds & (1u << k)) || !whole)
            continue;
        std::unique_ptr<WordKeyIndex> &index = (*built)[k];
        // What changed while the rows were being read, by item number: a
        // change the reading already saw is made again to the same effect.
        for (const auto &change : std::as_const(m_pending)) {
            if (change.first <= index->size())
                index->set(change.first, keyFor(Kind(k), change.second));
        }
        // An index that does not cover the list exactly (the store was
        // closed under the reading, say) is not used.
        if (count >= 0 && index->size() != count)
            continue;
        m_index[k] = std::move(index);
    }
    m_pending.clear();
#ifdef __GLIBC__
    // The rows and keys the worker read through go back to the system; only
    // the packed index stays.
    malloc_trim(0);
#endif
    if (m_wanted && m_enabled)
        startBuild();
    emit ready();
}

void HeadwordIndexes::itemChanged(int item, const QString &headword)
{
    if (m_building)
        m_pending.append({item, headword});
    for (int k = 0; k < KindCount; ++k) {
        WordKeyIndex *index = m_index[k].get();
        if (index && item <= index->size())
            index->set(item, keyFor(Kind(k), headword));
    }
}

} // namespace nivra
