// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nivra {

// The search keys of a word list, one byte string per item in list order,
// answering the two questions a search box asks of a list of up to a
// million words: which is the first item whose key begins with what was
// typed, and, when none does, which keys are a typing slip away from it.
//
// The keys are packed in one byte buffer; a permutation of the items sorted
// by key (bytes compared unsigned, then item index) serves both questions.
// Keys are compared as raw bytes: the caller folds text to keys.
class WordKeyIndex
{
public:
    // Building: keys in list order (key i belongs to item i), then finish().
    void reserve(int items, qsizetype keyBytes);
    // Before finish() this only stores the key; after it, it is set(size(), key).
    void append(QByteArrayView key);
    // Sorts the keys; the searches answer only after this.
    void finish();
    int size() const { return int(m_slots.size()); }
    // Valid until the next append(), set() or finish().
    QByteArrayView key(int index) const;

    // The smallest item index whose key begins with `prefix`; -1 when none.
    // An empty prefix answers 0 (-1 for an empty index).
    int firstWithPrefix(QByteArrayView prefix) const;

    struct Near
    {
        int index;
        int distance;
        bool operator==(const Near &o) const { return index == o.index && distance == o.distance; }
    };
    // Up to `limit` items whose keys are within `maxDistance` of `key` by the
    // optimal-string-alignment distance (insert, delete, substitute, or swap
    // two adjacent bytes, no byte edited twice), closer first, then lower
    // index. Items with identical keys count once, as the lowest index.
    // Exact for keys and queries of any length.
    std::vector<Near> nearest(QByteArrayView key, int maxDistance = 2, int limit = 5) const;

    // After finish(): replaces item `index`'s key, or appends a new last item
    // when index == size(); any other index is ignored. Costs a move of the
    // sorted positions between the key's old and new place, about a
    // millisecond at a million items. Before finish() it only stores the key.
    void set(int index, QByteArrayView key);

    // Heap bytes held.
    size_t bytesUsed() const;

private:
    struct Slot
    {
        uint32_t offset;
        uint32_t length;
    };

    QByteArrayView viewOf(Slot s) const { return QByteArrayView(m_bytes.data() + s.offset, qsizetype(s.length)); }
    QByteArrayView keyAt(uint32_t item) const { return viewOf(m_slots[item]); }
    QByteArrayView sortedKey(size_t position) const { return viewOf(m_sorted[position]); }
    uint32_t storeBytes(QByteArrayView key);
    void compact();
    // Sorted positions: the first whose (key, item) is not below (key, item).
    size_t lowerBound(QByteArrayView key, uint32_t item, size_t from, size_t to) const;
    size_t positionOf(uint32_t item) const;
    void rebuildMinima(size_t fromPosition, size_t toPosition);
    uint32_t rangeMinimum(size_t from, size_t to) const;

    std::vector<char> m_bytes;      // the keys' bytes, laid in sorted order by finish()
    std::vector<Slot> m_slots;      // per item: where its key is in m_bytes
    std::vector<uint32_t> m_order;  // sorted position -> item
    // sorted position -> its key, so that a search through neighbouring
    // sorted keys reads neighbouring memory rather than one slot per item
    std::vector<Slot> m_sorted;
    std::vector<uint32_t> m_blockMin; // the smallest item of each run of kBlock positions
    std::vector<uint32_t> m_superMin; // the smallest item of each run of kBlock blocks
    size_t m_garbage = 0;           // bytes of m_bytes no slot points at any more
    uint32_t m_longest = 0;         // no key is longer (may be stale high after set())
    bool m_finished = false;
};

} // namespace nivra
