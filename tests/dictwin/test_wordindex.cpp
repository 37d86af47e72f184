// SPDX-License-Identifier: GPL-3.0-or-later
// The word-key index of the search box against the plain way of answering
// the same questions: a scan of every key for the first that begins with a
// prefix, and the full edit-distance table of every key for the nearest.
#include "dictwin/wordindex.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace nivra;
using Near = WordKeyIndex::Near;
using NearList = std::vector<Near>;

namespace {

// Optimal string alignment distance from the whole table: insert, delete,
// substitute, or swap two neighbouring bytes, no byte edited twice.
int osa(QByteArrayView a, QByteArrayView b)
{
    const int n = int(a.size()), m = int(b.size());
    static std::vector<int> table; // reused: the scans ask this millions of times
    table.assign(size_t(n + 1) * size_t(m + 1), 0);
    auto d = [m](int i, int j) -> int & { return table[size_t(i) * size_t(m + 1) + size_t(j)]; };
    for (int i = 0; i <= n; ++i)
        d(i, 0) = i;
    for (int j = 0; j <= m; ++j)
        d(0, j) = j;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d(i, j) = std::min({d(i - 1, j) + 1, d(i, j - 1) + 1, d(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d(i, j) = std::min(d(i, j), d(i - 2, j - 2) + 1);
        }
    }
    return d(n, m);
}

// The keys as a plain list, answering by looking at every one.
struct Model
{
    QList<QByteArray> keys;

    int firstWithPrefix(QByteArrayView prefix) const
    {
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i].startsWith(prefix))
                return i;
        }
        return -1;
    }

    NearList nearest(QByteArrayView key, int maxDistance, int limit) const
    {
        NearList found;
        QSet<QByteArray> seen;
        for (int i = 0; i < keys.size(); ++i) {
            // The distance is at least the difference in length.
            if (std::abs(keys[i].size() - key.size()) > maxDistance)
                continue;
            const int d = osa(keys[i], key);
            // A key within reach was within reach at its first index too.
            if (d <= maxDistance && !seen.contains(keys[i])) {
                seen.insert(keys[i]);
                found.push_back({i, d});
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Near &a, const Near &b) { return a.distance < b.distance; });
        if (int(found.size()) > limit)
            found.resize(size_t(std::max(limit, 0)));
        return found;
    }
};

QByteArray printable(QByteArrayView key)
{
    QByteArray out;
    for (const char c : key) {
        if (uchar(c) >= 0x20 && uchar(c) < 0x7f)
            out += c;
        else
            out += "\\x" + QByteArray::number(uchar(c), 16);
    }
    return '"' + out + '"';
}

QByteArray describe(const NearList &list)
{
    QByteArray out = "[";
    for (const Near &n : list)
        out += ' ' + QByteArray::number(n.index) + ':' + QByteArray::number(n.distance);
    return out + " ]";
}

QByteArray randomKey(QRandomGenerator &random, const QByteArray &alphabet, int shortest, int longest)
{
    const int length = random.bounded(shortest, longest + 1);
    QByteArray key(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        key[i] = alphabet[random.bounded(int(alphabet.size()))];
    return key;
}

// A key with a few typing slips: bytes changed, dropped, added or swapped.
QByteArray slipped(QRandomGenerator &random, QByteArray key, const QByteArray &alphabet, int slips)
{
    for (int s = 0; s < slips; ++s) {
        const int at = key.isEmpty() ? 0 : random.bounded(int(key.size()));
        const char c = alphabet[random.bounded(int(alphabet.size()))];
        switch (random.bounded(4)) {
        case 0:
            if (!key.isEmpty())
                key[at] = c;
            break;
        case 1:
            key.remove(at, 1);
            break;
        case 2:
            key.insert(at, c);
            break;
        default:
            if (at + 1 < key.size())
                std::swap(key[at], key[at + 1]);
        }
    }
    return key;
}

WordKeyIndex indexOf(const QList<QByteArray> &keys)
{
    WordKeyIndex index;
    qsizetype bytes = 0;
    for (const QByteArray &k : keys)
        bytes += k.size();
    index.reserve(int(keys.size()), bytes);
    for (const QByteArray &k : keys)
        index.append(k);
    index.finish();
    return index;
}

// One random question of each kind, asked of both; false after a QCOMPARE failed.
bool sameAnswers(const WordKeyIndex &index, const Model &model, QRandomGenerator &random,
                 const QByteArray &alphabet, int longest)
{
    const QByteArray known = model.keys.isEmpty() ? QByteArray()
                                                  : model.keys[random.bounded(int(model.keys.size()))];
    const QByteArray prefix = random.bounded(2) ? known.left(random.bounded(int(known.size()) + 1))
                                                : randomKey(random, alphabet, 0, std::min(longest, 5));
    const int first = index.firstWithPrefix(prefix);
    const int expectedFirst = model.firstWithPrefix(prefix);
    if (first != expectedFirst) {
        QTest::qFail(qPrintable("prefix " + printable(prefix) + ": " + QByteArray::number(first) + ", a scan finds "
                                + QByteArray::number(expectedFirst)),
                     __FILE__, __LINE__);
        return false;
    }
    const QByteArray query = random.bounded(3) ? slipped(random, known, alphabet, random.bounded(4))
                                               : randomKey(random, alphabet, 0, longest);
    const int maxDistance = random.bounded(4);
    const int limit = random.bounded(1, 7);
    const NearList near = index.nearest(query, maxDistance, limit);
    const NearList expected = model.nearest(query, maxDistance, limit);
    if (!(near == expected)) {
        QTest::qFail(qPrintable("nearest " + printable(query) + " within " + QByteArray::number(maxDistance)
                                + ", " + QByteArray::number(limit) + " at most: " + describe(near)
                                + ", every key weighed: " + describe(expected)),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

} // namespace

class WordIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void distance_data();
    void distance();
    void emptyIndex();
    void prefix_data();
    void prefix();
    void nearestOrder_data();
    void nearestOrder();
    void matchesScan_data();
    void matchesScan();
    void followsChanges_data();
    void followsChanges();
};

void WordIndexTest::distance_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("distance");

    // 100 bytes, well past the length a query might be cut to.
    QByteArray longKey;
    for (int i = 0; i < 100; ++i)
        longKey += char('a' + (i * 7) % 26);
    QByteArray swappedLate = longKey;
    std::swap(swappedLate[90], swappedLate[91]);
    QByteArray twoLate = longKey;
    twoLate[70] = '#';
    twoLate.remove(95, 1);
    QByteArray threeLate = twoLate;
    threeLate[80] = '#';

    QTest::newRow("swap") << QByteArray("teh") << QByteArray("the") << 1;
    QTest::newRow("no byte edited twice") << QByteArray("ca") << QByteArray("abc") << 3;
    QTest::newRow("no byte edited twice, turned round") << QByteArray("abc") << QByteArray("ca") << 3;
    QTest::newRow("three swaps") << QByteArray("abcdef") << QByteArray("badcfe") << 3;
    QTest::newRow("kitten") << QByteArray("kitten") << QByteArray("sitting") << 3;
    QTest::newRow("same") << QByteArray("kamal") << QByteArray("kamal") << 0;
    QTest::newRow("one added") << QByteArray("kaml") << QByteArray("kamal") << 1;
    QTest::newRow("one dropped") << QByteArray("kamaal") << QByteArray("kamal") << 1;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("empty query") << QByteArray() << QByteArray("ab") << 2;
    QTest::newRow("empty key") << QByteArray("abc") << QByteArray() << 3;
    QTest::newRow("high bytes swapped") << QByteArray("\xe0\x81") << QByteArray("\x81\xe0") << 1;
    QTest::newRow("high byte for low") << QByteArray("a\xe1") << QByteArray("aa") << 1;
    QTest::newRow("long, swap near the end") << swappedLate << longKey << 1;
    QTest::newRow("long, two edits far in") << twoLate << longKey << 2;
    QTest::newRow("long, three edits far in") << threeLate << longKey << 3;
    QTest::newRow("long against its own beginning") << longKey << longKey.left(98) << 2;
    QTest::newRow("long against a short key") << longKey << QByteArray("ace") << 97;
}

// A single key found at its distance by every bound that reaches it, and by
// none that falls one short.
void WordIndexTest::distance()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, key);
    QFETCH(int, distance);

    QCOMPARE(osa(query, key), distance);
    const WordKeyIndex index = indexOf({key});
    for (const int bound : {distance, distance + 1, 2, 3}) {
        const NearList expected = bound >= distance ? NearList{{0, distance}} : NearList{};
        QVERIFY2(index.nearest(query, bound) == expected,
                 qPrintable(QByteArray("within ") + QByteArray::number(bound) + ": " + describe(index.nearest(query, bound))));
    }
    if (distance > 0)
        QVERIFY(index.nearest(query, distance - 1).empty());
}

void WordIndexTest::emptyIndex()
{
    WordKeyIndex index;
    index.finish();
    QCOMPARE(index.size(), 0);
    QCOMPARE(index.firstWithPrefix(""), -1);
    QCOMPARE(index.firstWithPrefix("a"), -1);
    QVERIFY(index.nearest("", 2).empty());
    QVERIFY(index.nearest("a", 2).empty());

    // The first key of an index made empty-handed.
    index.set(0, "kam");
    QCOMPARE(index.size(), 1);
    QCOMPARE(index.firstWithPrefix(""), 0);
    QCOMPARE(index.firstWithPrefix("ka"), 0);
    QVERIFY(index.nearest("kan") == (NearList{{0, 1}}));
}

void WordIndexTest::prefix_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("first");

    // Keys: 0 "pani", 1 "kamal", 2 "ka", 3 "kam", 4 "\xe0\xa4", 5 "kamra", 6 "", 7 "ka".
    QTest::newRow("empty prefix") << QByteArray() << 0;
    QTest::newRow("one letter") << QByteArray("k") << 1;
    QTest::newRow("a whole key, matched earlier by a longer one") << QByteArray("ka") << 1;
    QTest::newRow("within a run of keys") << QByteArray("kamr") << 5;
    QTest::newRow("a whole key at the end") << QByteArray("kamra") << 5;
    QTest::newRow("longer than any key") << QByteArray("kamals") << -1;
    QTest::newRow("between keys") << QByteArray("kb") << -1;
    QTest::newRow("before every key") << QByteArray("a") << -1;
    QTest::newRow("after every key") << QByteArray("\xff") << -1;
    QTest::newRow("high byte, after the letters") << QByteArray("\xe0") << 4;
    QTest::newRow("last printable byte") << QByteArray("\x7f") << -1;
    QTest::newRow("first key") << QByteArray("p") << 0;
}

void WordIndexTest::prefix()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, first);
    const WordKeyIndex index = indexOf({"pani", "kamal", "ka", "kam", "\xe0\xa4", "kamra", "", "ka"});
    QCOMPARE(index.firstWithPrefix(prefix), first);
}

void WordIndexTest::nearestOrder_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("maxDistance");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("found"); // index, distance, index, distance ...

    // Keys: 0 "cart", 1 "card", 2 "cat", 3 "cart", 4 "act", 5 "cut", 6 "cast".
    QTest::newRow("closer first, then lower index; a repeated key once")
        << QByteArray("cat") << 2 << 5 << QList<int>{2, 0, 0, 1, 4, 1, 5, 1, 6, 1};
    QTest::newRow("the limit keeps the lower indexes of a tie")
        << QByteArray("cat") << 2 << 3 << QList<int>{2, 0, 0, 1, 4, 1};
    QTest::newRow("exact only") << QByteArray("cat") << 0 << 5 << QList<int>{2, 0};
    QTest::newRow("nothing within reach") << QByteArray("zzzz") << 2 << 5 << QList<int>{};
    QTest::newRow("limit of one") << QByteArray("cars") << 2 << 1 << QList<int>{0, 1};
    QTest::newRow("no limit") << QByteArray("cars") << 2 << 0 << QList<int>{};
    QTest::newRow("no reach") << QByteArray("cat") << -1 << 5 << QList<int>{};
    QTest::newRow("farther keys fill up the limit")
        << QByteArray("cart") << 2 << 7 << QList<int>{0, 0, 1, 1, 2, 1, 6, 1, 4, 2, 5, 2};
}

void WordIndexTest::nearestOrder()
{
    QFETCH(QByteArray, query);
    QFETCH(int, maxDistance);
    QFETCH(int, limit);
    QFETCH(QList<int>, found);

    const QList<QByteArray> keys{"cart", "card", "cat", "cart", "act", "cut", "cast"};
    NearList expected;
    for (int i = 0; i + 1 < found.size(); i += 2)
        expected.push_back({found[i], found[i + 1]});
    QVERIFY(Model{keys}.nearest(query, maxDistance, limit) == expected);
    const NearList near = indexOf(keys).nearest(query, maxDistance, limit);
    QVERIFY2(near == expected, describe(near).constData());
}

void WordIndexTest::matchesScan_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("questions");

    // Two letters: most keys repeat or share long beginnings.
    QTest::newRow("two letters") << QByteArray("ab") << 2000 << 0 << 10 << 3000;
    // Bytes above 0x7f sort after the letters, not before.
    QTest::newRow("letters and high bytes") << QByteArray("ak\x80\xe0\xff") << 2000 << 0 << 6 << 3000;
    QTest::newRow("keys past 64 bytes") << QByteArray("abc") << 200 << 60 << 90 << 300;
    // Prefixes whose keys run over many thousand sorted places.
    QTest::newRow("twenty thousand keys") << QByteArray("ab") << 20000 << 0 << 14 << 400;
}

void WordIndexTest::matchesScan()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(int, items);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(int, questions);

    QRandomGenerator random(items + longest);
    Model model;
    for (int i = 0; i < items; ++i)
        model.keys.append(randomKey(random, alphabet, shortest, longest));
    const WordKeyIndex index = indexOf(model.keys);
    QCOMPARE(index.size(), items);
    for (int i = 0; i < items; ++i)
        QCOMPARE(index.key(i).toByteArray(), model.keys[i]);
    for (int q = 0; q < questions; ++q) {
        if (!sameAnswers(index, model, random, alphabet, longest))
            return;
    }
}

void WordIndexTest::followsChanges_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("steps");

    QTest::newRow("three letters") << QByteArray("abc") << 300 << 7 << 3000;
    QTest::newRow("from one key") << QByteArray("ab\xe0") << 1 << 5 << 3000;
    QTest::newRow("twenty thousand keys") << QByteArray("ab") << 20000 << 14 << 300;
}

// Keys replaced and added among questions, the answers still those of a scan.
// Some new keys are read from the index itself, whole or in part, and so many
// replacements leave the key buffer mostly unused more than once.
void WordIndexTest::followsChanges()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(int, items);
    QFETCH(int, longest);
    QFETCH(int, steps);

    QRandomGenerator random(items * 31 + longest);
    Model model;
    WordKeyIndex index;
    for (int i = 0; i < items; ++i) {
        model.keys.append(randomKey(random, alphabet, 0, longest));
        index.append(model.keys.last());
    }
    // A key replaced before the sorting counts as well.
    model.keys[0] = "ab";
    index.set(0, "ab");
    index.finish();

    for (int step = 0; step < steps; ++step) {
        const int size = int(model.keys.size());
        const int choice = random.bounded(10);
        if (choice < 2) {
            const QByteArray key = randomKey(random, alphabet, 0, longest);
            if (choice == 0)
                index.set(size, key);
            else
                index.append(key);
            model.keys.append(key);
        } else {
            // The lowest indexes are the smallest of many runs of sorted
            // places, which must be kept up as they move.
            const int item = random.bounded(2) ? random.bounded(std::min(size, 16)) : random.bounded(size);
            const int other = random.bounded(size);
            QByteArray key;
            if (choice == 2) {
                key = model.keys[other];
                index.set(item, index.key(other));
            } else if (choice == 3) {
                const QByteArray &old = model.keys[item];
                const int keep = random.bounded(int(old.size()) + 1);
                const int from = random.bounded(int(old.size()) - keep + 1);
                key = old.mid(from, keep);
                index.set(item, index.key(item).sliced(from, keep));
            } else {
                key = randomKey(random, alphabet, 0, longest + 3);
                index.set(item, key);
            }
            model.keys[item] = key;
        }
        QCOMPARE(index.size(), int(model.keys.size()));
        if (!sameAnswers(index, model, random, alphabet, longest))
            return;
        if (step % 500 == 0) {
            for (int i = 0; i < model.keys.size(); ++i)
                QCOMPARE(index.key(i).toByteArray(), model.keys[i]);
        }
    }
    for (int i = 0; i < model.keys.size(); ++i)
        QCOMPARE(index.key(i).toByteArray(), model.keys[i]);
}

QTEST_GUILESS_MAIN(WordIndexTest)
#include "test_wordindex.moc"
