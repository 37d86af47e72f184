// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/wordindex.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace nivra {

namespace {

// Runs of sorted positions that keep their smallest item, so that the first
// item of a prefix matching half the list is found from a few hundred
// minima instead of half a million positions.
constexpr size_t kBlock = 64;

const uchar *bytesOf(QByteArrayView v) { return reinterpret_cast<const uchar *>(v.data()); }

// Byte strings in unsigned byte order, a proper prefix first.
int compareKeys(QByteArrayView a, QByteArrayView b)
{
    const size_t common = size_t(std::min(a.size(), b.size()));
    if (common) {
        if (const int c = std::memcmp(a.data(), b.data(), common))
            return c;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool beginsWith(QByteArrayView key, QByteArrayView prefix)
{
    return key.size() >= prefix.size()
           && (prefix.isEmpty() || std::memcmp(key.data(), prefix.data(), size_t(prefix.size())) == 0);
}

// The first eight bytes, big-endian, so that comparing two of them as
// numbers orders the keys by those bytes (a shorter key padded with zeros).
uint64_t headOf(QByteArrayView key)
{
    uint64_t h = 0;
    const uchar *s = bytesOf(key);
    const size_t n = std::min<size_t>(8, size_t(key.size()));
    for (size_t i = 0; i < 8; ++i)
        h = (h << 8) | (i < n ? s[i] : 0u);
    return h;
}

bool closer(const WordKeyIndex::Near &a, const WordKeyIndex::Near &b)
{
    return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
}

} // namespace

void WordKeyIndex::reserve(int items, qsizetype keyBytes)
{
    if (items > 0)
        m_slots.reserve(size_t(items));
    if (keyBytes > 0)
        m_bytes.reserve(size_t(keyBytes));
}

uint32_t WordKeyIndex::storeBytes(QByteArrayView key)
{
    // A key read from this index would be left dangling when the buffer grows.
    const char *begin = m_bytes.data();
    const std::less<const char *> before;
    if (!key.isEmpty() && !before(key.data(), begin) && before(key.data(), begin + m_bytes.size())) {
        const QByteArray copy = key.toByteArray();
        return storeBytes(copy);
    }
    const size_t offset = m_bytes.size();
    Q_ASSERT(offset + size_t(key.size()) <= std::numeric_limits<uint32_t>::max());
    m_bytes.insert(m_bytes.end(), key.data(), key.data() + key.size());
    m_longest = std::max(m_longest, uint32_t(key.size()));
    return uint32_t(offset);
}

void WordKeyIndex::append(QByteArrayView key)
{
    if (m_finished) {
        set(size(), key);
        return;
    }
    const uint32_t offset = storeBytes(key);
    m_slots.push_back({offset, uint32_t(key.size())});
}

QByteArrayView WordKeyIndex::key(int index) const
{
    if (index < 0 || index >= size())
        return {};
    return keyAt(uint32_t(index));
}

void WordKeyIndex::finish()
{
    const size_t n = m_slots.size();
    struct Entry
    {
        uint64_t head;
        uint32_t item;
    };
    std::vector<Entry> entries(n);
    for (size_t i = 0; i < n; ++i)
        entries[i] = {headOf(keyAt(uint32_t(i))), uint32_t(i)};
    // Most keys differ in their first eight bytes, so most comparisons are of
    // two numbers and only the rest read the keys.
    std::sort(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = compareKeys(keyAt(a.item), keyAt(b.item));
        return c != 0 ? c < 0 : a.item < b.item;
    });
    m_order.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_order[i] = entries[i].item;
    std::vector<Entry>().swap(entries);
    m_sorted.resize(n);
    m_finished = true;
    compact();
    m_blockMin.clear();
    m_superMin.clear();
    rebuildMinima(0, n);
}

void WordKeyIndex::compact()
{
    // Laid in sorted order, neighbouring keys of a search are neighbours in
    // memory too.
    std::vector<char> bytes;
    bytes.reserve(m_bytes.size() - m_garbage);
    uint32_t longest = 0;
    auto move = [&](uint32_t item) {
        Slot &s = m_slots[item];
        const uint32_t offset = uint32_t(bytes.size());
        bytes.insert(bytes.end(), m_bytes.data() + s.offset, m_bytes.data() + s.offset + s.length);
        s.offset = offset;
        longest = std::max(longest, s.length);
    };
    if (m_finished) {
        for (size_t p = 0; p < m_order.size(); ++p) {
            move(m_order[p]);
            m_sorted[p] = m_slots[m_order[p]];
        }
    } else {
        for (uint32_t item = 0; item < m_slots.size(); ++item)
            move(item);
    }
    m_bytes.swap(bytes);
    m_garbage = 0;
    m_longest = longest;
}

size_t WordKeyIndex::lowerBound(QByteArrayView key, uint32_t item, size_t from, size_t to) const
{
    while (from < to) {
        const size_t mid = from + (to - from) / 2;
        const int c = compareKeys(sortedKey(mid), key);
        if (c < 0 || (c == 0 && m_order[mid] < item))
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

size_t WordKeyIndex::positionOf(uint32_t item) const
{
    const size_t p = lowerBound(keyAt(item), item, 0, m_order.size());
    Q_ASSERT(p < m_order.size() && m_order[p] == item);
    return p;
}

void WordKeyIndex::rebuildMinima(size_t fromPosition, size_t toPosition)
{
    const size_t n = m_order.size();
    const size_t blocks = (n + kBlock - 1) / kBlock;
    const size_t supers = (blocks + kBlock - 1) / kBlock;
    m_blockMin.resize(blocks);
    m_superMin.resize(supers);
    if (fromPosition >= toPosition)
        return;
    const size_t firstBlock = fromPosition / kBlock;
    const size_t endBlock = std::min(blocks, (toPosition + kBlock - 1) / kBlock);
    for (size_t b = firstBlock; b < endBlock; ++b) {
        const auto begin = m_order.begin() + ptrdiff_t(b * kBlock);
        const auto end = m_order.begin() + ptrdiff_t(std::min(n, (b + 1) * kBlock));
        m_blockMin[b] = *std::min_element(begin, end);
    }
    const size_t endSuper = std::min(supers, (endBlock + kBlock - 1) / kBlock);
    for (size_t s = firstBlock / kBlock; s < endSuper; ++s) {
        const auto begin = m_blockMin.begin() + ptrdiff_t(s * kBlock);
        const auto end = m_blockMin.begin() + ptrdiff_t(std::min(blocks, (s + 1) * kBlock));
        m_superMin[s] = *std::min_element(begin, end);
    }
}

uint32_t WordKeyIndex::rangeMinimum(size_t from, size_t to) const
{
    uint32_t best = std::numeric_limits<uint32_t>::max();
    auto scan = [&best](const std::vector<uint32_t> &v, size_t a, size_t b) {
        for (size_t i = a; i < b; ++i)
            best = std::min(best, v[i]);
    };
    // Whole blocks inside [from, to), and whole runs of blocks inside those.
    const size_t firstBlock = (from + kBlock - 1) / kBlock;
    const size_t endBlock = to / kBlock;
    if (firstBlock >= endBlock) {
        scan(m_order, from, to);
        return best;
    }
    scan(m_order, from, firstBlock * kBlock);
    scan(m_order, endBlock * kBlock, to);
    const size_t firstSuper = (firstBlock + kBlock - 1) / kBlock;
    const size_t endSuper = endBlock / kBlock;
    if (firstSuper >= endSuper) {
        scan(m_blockMin, firstBlock, endBlock);
        return best;
    }
    scan(m_blockMin, firstBlock, firstSuper * kBlock);
    scan(m_blockMin, endSuper * kBlock, endBlock);
    scan(m_superMin, firstSuper, endSuper);
    return best;
}

int WordKeyIndex::firstWithPrefix(QByteArrayView prefix) const
{
    const size_t n = m_order.size();
    if (!m_finished || n == 0)
        return -1;
    if (prefix.isEmpty())
        return 0;
    // The keys that begin with the prefix are one run of sorted positions:
    // from the first key not below the prefix to the first after it that
    // does not begin with it.
    size_t lo = 0, hi = n;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (compareKeys(sortedKey(mid), prefix) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const size_t first = lo;
    hi = n;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (beginsWith(sortedKey(mid), prefix))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (first == lo)
        return -1;
    return int(rangeMinimum(first, lo));
}

std::vector<WordKeyIndex::Near> WordKeyIndex::nearest(QByteArrayView query, int maxDistance, int limit) const
{
    std::vector<Near> best;
    const size_t n = m_order.size();
    if (!m_finished || n == 0 || limit <= 0 || maxDistance < 0)
        return best;

    // The edit distance table of the query against the keys, walked as the
    // trie the sorted keys make: a key shares the rows of the bytes it has in
    // common with the key before it. A row's smallest cell is never above
    // the next row's (a swap's cell two rows up is matched by a cell of the
    // row between), so once a row is all beyond reach no key beginning with
    // those bytes can come closer, and all of them are passed over at once.
    //
    // Only cells within k of the diagonal are kept: a cell (depth d, query
    // length j) is never below |d - j|, and the values never fall along a
    // path through the table, so a cell of at most k is reached through the
    // band alone. Row d holds columns j = d - k .. d + k, so the cell
    // diagonally above a cell has the same place in its row. Cells beyond k
    // are held as k + 1. This keeps a row at 2k + 1 cells for a query of any
    // length, with no need to cut long queries short.
    const size_t m = size_t(query.size());
    // No distance is larger than the longer of the two strings.
    const int k = int(std::min<size_t>(size_t(maxDistance), std::max<size_t>(m, m_longest)));
    const int width = 2 * k + 1;
    const int beyond = k + 1;
    const uchar *q = bytesOf(query);
    // A row deeper than m + k + 1 is never needed: that row is all beyond k.
    const size_t maxDepth = std::min<size_t>(m + size_t(k) + 1, m_longest);
    std::vector<int> rows((maxDepth + 1) * size_t(width));
    std::vector<int> rowMin(maxDepth + 1);
    for (int t = 0; t < width; ++t) {
        const long j = long(t) - k;
        rows[size_t(t)] = j < 0 || j > long(m) ? beyond : int(j);
    }
    rowMin[0] = 0;

    auto computeRow = [&](size_t d, const uchar *s) {
        int *row = rows.data() + d * size_t(width);
        const int *up = row - width;
        const int *up2 = d >= 2 ? row - 2 * width : nullptr;
        const uchar c = s[d - 1];
        const int cPrev = d >= 2 ? s[d - 2] : -1;
        int least = beyond;
        for (int t = 0; t < width; ++t) {
            const long j = long(d) - k + t;
            int v;
            if (j < 0 || j > long(m)) {
                v = beyond;
            } else if (j == 0) {
                v = int(d);
            } else {
                v = up[t] + (q[j - 1] != c ? 1 : 0);
                if (t + 1 < width)
                    v = std::min(v, up[t + 1] + 1);
                if (t > 0)
                    v = std::min(v, row[t - 1] + 1);
                // Two neighbouring bytes swapped.
                if (j >= 2 && up2 && c == q[j - 2] && cPrev == q[j - 1])
                    v = std::min(v, up2[t] + 1);
                v = std::min(v, beyond);
            }
            row[t] = v;
            least = std::min(least, v);
        }
        rowMin[d] = least;
        return least;
    };

    const uchar *base = reinterpret_cast<const uchar *>(m_bytes.data());
    // Past the last key at or after `p` that begins with the d bytes at s.
    auto endOfPrefix = [&](size_t p, const uchar *s, size_t d) {
        auto begins = [&](size_t pos) {
            const Slot sl = m_sorted[pos];
            if (sl.length < d)
                return false;
            const uchar *other = base + sl.offset;
            for (size_t i = 0; i < d; ++i) {
                if (other[i] != s[i])
                    return false;
            }
            return true;
        };
        size_t lo = p, hi = n, step = 1;
        while (lo + step < n) {
            if (!begins(lo + step)) {
                hi = lo + step;
                break;
            }
            lo += step;
            step *= 2;
        }
        while (lo + 1 < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (begins(mid))
                lo = mid;
            else
                hi = mid;
        }
        return hi;
    };

    const size_t wanted = size_t(limit);
    int bound = k;
    const uchar *prev = nullptr; // the key the rows were last computed for
    size_t prevLength = 0;
    size_t valid = 0; // rows 0..valid hold prev's first `valid` bytes
    size_t p = 0;
    while (p < n) {
        const Slot sl = m_sorted[p];
        const uchar *s = base + sl.offset;
        const size_t length = sl.length;
        size_t common = 0;
        const size_t most = std::min(valid, length);
        while (common < most && s[common] == prev[common])
            ++common;
        if (prev && common == length && length == prevLength && valid == prevLength) {
            ++p; // the same key as an item before it in index order
            continue;
        }
        // The bound may have tightened since the shared rows were computed.
        size_t cut = 0;
        if (common > 0 && rowMin[common] > bound) {
            cut = common;
            while (cut > 1 && rowMin[cut - 1] > bound)
                --cut;
        }
        size_t d = common + 1;
        if (!cut) {
            for (; d <= length && d <= maxDepth; ++d) {
                if (computeRow(d, s) > bound) {
                    cut = d;
                    break;
                }
            }
            // Unreachable while no key is longer than m_longest; a key past the
            // rows kept would be out of reach anyway.
            if (!cut && length > maxDepth)
                cut = maxDepth;
        }
        prev = s;
        prevLength = length;
        if (cut) {
            valid = std::max(cut, common);
            p = endOfPrefix(p, s, cut);
            continue;
        }
        valid = length;
        ++p;
        const long t = long(m) - long(length) + k;
        if (t < 0 || t >= width)
            continue;
        const int distance = rows[length * size_t(width) + size_t(t)];
        if (distance > bound)
            continue;
        const Near found{int(m_order[p - 1]), distance};
        if (best.size() < wanted || closer(found, best.back())) {
            best.insert(std::upper_bound(best.begin(), best.end(), found, closer), found);
            if (best.size() > wanted)
                best.pop_back();
            // Only a strictly farther key is passed over: one as far as the
            // last kept may still have a lower index.
            if (best.size() == wanted)
                bound = best.back().distance;
        }
    }
    return best;
}

void WordKeyIndex::set(int index, QByteArrayView key)
{
    if (index < 0 || index > size())
        return;
    const uint32_t item = uint32_t(index);
    if (!m_finished) {
        if (item == m_slots.size()) {
            append(key);
            return;
        }
        m_garbage += m_slots[item].length;
        const uint32_t offset = storeBytes(key);
        m_slots[item] = {offset, uint32_t(key.size())};
        if (m_garbage > m_bytes.size() - m_garbage)
            compact();
        return;
    }

    const size_t n = m_order.size();
    if (item == n) {
        // The last index: after every item with the same key.
        const size_t at = lowerBound(key, item, 0, n);
        const uint32_t offset = storeBytes(key);
        m_slots.push_back({offset, uint32_t(key.size())});
        m_order.insert(m_order.begin() + ptrdiff_t(at), item);
        m_sorted.insert(m_sorted.begin() + ptrdiff_t(at), m_slots.back());
        rebuildMinima(at, n + 1);
        return;
    }

    // Where the item is and where it goes, found while its old key is still
    // in place; then the positions between shift by one.
    const size_t from = positionOf(item);
    size_t to = lowerBound(key, item, 0, n);
    if (from < to) {
        --to;
        std::memmove(m_order.data() + from, m_order.data() + from + 1, (to - from) * sizeof(uint32_t));
        std::memmove(m_sorted.data() + from, m_sorted.data() + from + 1, (to - from) * sizeof(Slot));
    } else if (to < from) {
        std::memmove(m_order.data() + to + 1, m_order.data() + to, (from - to) * sizeof(uint32_t));
        std::memmove(m_sorted.data() + to + 1, m_sorted.data() + to, (from - to) * sizeof(Slot));
    }
    m_order[to] = item;

    Slot &slot = m_slots[item];
    if (size_t(key.size()) <= slot.length) {
        // memmove: the new key may be a piece of the old one.
        if (!key.isEmpty())
            std::memmove(m_bytes.data() + slot.offset, key.data(), size_t(key.size()));
        m_garbage += slot.length - size_t(key.size());
        slot.length = uint32_t(key.size());
    } else {
        m_garbage += slot.length;
        const uint32_t length = uint32_t(key.size());
        const uint32_t offset = storeBytes(key);
        m_slots[item] = {offset, length};
    }
    m_sorted[to] = m_slots[item];
    rebuildMinima(std::min(from, to), std::max(from, to) + 1);
    if (m_garbage > m_bytes.size() - m_garbage)
        compact();
}

size_t WordKeyIndex::bytesUsed() const
{
    return m_bytes.capacity() + (m_slots.capacity() + m_sorted.capacity()) * sizeof(Slot)
           + m_order.capacity() * sizeof(uint32_t)
           + (m_blockMin.capacity() + m_superMin.capacity()) * sizeof(uint32_t);
}

} // namespace nivra
