// SPDX-License-Identifier: GPL-3.0-or-later
// The search box's word-key index at the size of the shipped English list
// (22,889 words) and at a million: building it, the first item under a typed
// prefix, the nearest keys to a mistyped word, and changing a key.
//
//   build/bench/bench_wordindex --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The words are made up, pronounceable and 3 to 14 letters long, from a fixed
// seed, so every run and every machine weighs the same words.
#include "dictwin/wordindex.h"

#include "../benchclock.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <vector>

using namespace nivra;

namespace {

constexpr int kEnglish = 22889;
constexpr int kMillion = 1000000;

// SplitMix64: the same numbers from the same seed everywhere.
struct Random
{
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % uint64_t(n)); }
};

// Syllables of an onset, a vowel and now and then a closing consonant, cut
// to a length of 3 to 14 letters, most often 7 to 10.
QByteArray makeWord(Random &r)
{
    static const char *const onsets[] = {"b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",
                                         "n",  "p",  "r",  "s",  "t",  "v",  "w",  "y",  "z",  "bl",
                                         "br", "ch", "cl", "cr", "dr", "fl", "fr", "gr", "pl", "pr",
                                         "sh", "sl", "sp", "st", "str", "th", "tr", "wh", "",  "qu"};
    static const char *const vowels[] = {"a", "e", "i", "o", "u", "a", "e", "i", "o", "ai", "ea", "ee", "oo", "ou", "y"};
    static const char *const codas[] = {"", "", "", "", "n", "r", "s", "t", "l", "m", "ck", "ng", "nd", "st", "rt"};
    const int length = 3 + r.below(6) + r.below(7);
    QByteArray w;
    while (w.size() < length) {
        w += onsets[r.below(int(std::size(onsets)))];
        w += vowels[r.below(int(std::size(vowels)))];
        w += codas[r.below(int(std::size(codas)))];
    }
    w.truncate(length);
    return w;
}

const std::vector<QByteArray> &words(int count)
{
    static std::map<int, std::vector<QByteArray>> made;
    std::vector<QByteArray> &list = made[count];
    if (list.empty()) {
        Random r{uint64_t(count)};
        list.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            list.push_back(makeWord(r));
    }
    return list;
}

WordKeyIndex build(const std::vector<QByteArray> &list)
{
    qsizetype bytes = 0;
    for (const QByteArray &w : list)
        bytes += w.size();
    WordKeyIndex index;
    index.reserve(int(list.size()), bytes);
    for (const QByteArray &w : list)
        index.append(w);
    index.finish();
    return index;
}

const WordKeyIndex &builtIndex(int count)
{
    static std::map<int, WordKeyIndex> built;
    auto it = built.find(count);
    if (it == built.end())
        it = built.emplace(count, build(words(count))).first;
    return it->second;
}

enum Typo { Substituted, Swapped, Dropped, NonWord, TypoKinds };
const char *const kTypoNames[] = {"substituted", "swapped", "dropped", "non-word"};

// 256 queries of one kind: a word of the list with one letter changed, two
// neighbouring letters swapped or one letter left out, or random letters.
std::vector<QByteArray> typos(int count, int kind)
{
    const std::vector<QByteArray> &list = words(count);
    Random r{uint64_t(1000 + kind)};
    std::vector<QByteArray> out;
    while (out.size() < 256) {
        QByteArray w = list[size_t(r.below(count))];
        const int at = r.below(int(w.size()));
        switch (kind) {
        case Substituted: {
            const char c = char('a' + r.below(26));
            if (c == w[at])
                continue;
            w[at] = c;
            break;
        }
        case Swapped:
            if (at + 1 >= w.size() || w[at] == w[at + 1])
                continue;
            std::swap(w[at], w[at + 1]);
            break;
        case Dropped:
            if (w.size() < 4)
                continue;
            w.remove(at, 1);
            break;
        default:
            w.clear();
            for (int i = 4 + r.below(7); i > 0; --i)
                w += char('a' + r.below(26));
        }
        out.push_back(w);
    }
    return out;
}

void BM_Build(benchmark::State &state)
{
    const std::vector<QByteArray> &list = words(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        WordKeyIndex index = build(list);
        bytes = index.bytesUsed();
        benchmark::DoNotOptimize(index);
    }
    state.counters["MiB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Build)->Arg(kEnglish)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// arg 1: 0 = prefixes of list words as they are typed, 1 to 6 letters;
//        1 = single letters, the longest runs of keys to take the first of.
void BM_FirstWithPrefix(benchmark::State &state)
{
    const int count = int(state.range(0));
    const WordKeyIndex &index = builtIndex(count);
    const std::vector<QByteArray> &list = words(count);
    Random r{77};
    std::vector<QByteArray> prefixes;
    for (int i = 0; i < 1024; ++i) {
        if (state.range(1) == 1) {
            prefixes.push_back(QByteArray(1, char('a' + r.below(26))));
        } else {
            const QByteArray &w = list[size_t(r.below(count))];
            prefixes.push_back(w.left(1 + r.below(std::min<int>(6, int(w.size())))));
        }
    }
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(index.firstWithPrefix(prefixes[i++ & 1023]));
    state.SetLabel(state.range(1) ? "one letter" : "typed 1-6 letters");
}
BENCHMARK(BM_FirstWithPrefix)->ArgsProduct({{kEnglish, kMillion}, {0, 1}})->Unit(benchmark::kMicrosecond);

// arg 1: the kind of query (Typo). Time is per query.
void BM_Nearest(benchmark::State &state)
{
    const int count = int(state.range(0));
    const WordKeyIndex &index = builtIndex(count);
    const std::vector<QByteArray> queries = typos(count, int(state.range(1)));
    size_t i = 0, found = 0;
    for (auto _ : state) {
        const auto near = index.nearest(queries[i++ & 255]);
        found += near.size();
        benchmark::DoNotOptimize(near.data());
    }
    state.counters["found"] = double(found) / double(i);
    state.SetLabel(kTypoNames[state.range(1)]);
}
BENCHMARK(BM_Nearest)
    ->ArgsProduct({{kEnglish, kMillion}, {Substituted, Swapped, Dropped, NonWord}})
    ->Unit(benchmark::kMillisecond);

// All 1,024 queries of the four kinds, each timed: the median and slowest query.
void BM_NearestEach(benchmark::State &state)
{
    const int count = int(state.range(0));
    const WordKeyIndex &index = builtIndex(count);
    std::vector<QByteArray> queries;
    for (int kind = 0; kind < TypoKinds; ++kind) {
        const std::vector<QByteArray> some = typos(count, kind);
        queries.insert(queries.end(), some.begin(), some.end());
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const QByteArray &q : queries) {
            const double start = nowMs();
            benchmark::DoNotOptimize(index.nearest(q).data());
            ms.push_back(nowMs() - start);
        }
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p95_ms"] = quantile(ms, 0.95);
    state.counters["max_ms"] = quantile(ms, 1);
}
BENCHMARK(BM_NearestEach)->Arg(kEnglish)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// A random item given another word of the list.
void BM_SetReplace(benchmark::State &state)
{
    const int count = int(state.range(0));
    WordKeyIndex index = builtIndex(count);
    const std::vector<QByteArray> &list = words(count);
    Random r{5};
    for (auto _ : state)
        index.set(r.below(count), list[size_t(r.below(count))]);
}
BENCHMARK(BM_SetReplace)->Arg(kEnglish)->Arg(kMillion)->Unit(benchmark::kMicrosecond);

// One item moved from the first sorted place to the last and back: every
// sorted place between moves.
void BM_SetFarthest(benchmark::State &state)
{
    const int count = int(state.range(0));
    WordKeyIndex index = builtIndex(count);
    bool last = false;
    for (auto _ : state) {
        index.set(0, last ? QByteArrayView("") : QByteArrayView("zzzzzzzzzzzzzzzz"));
        last = !last;
    }
}
BENCHMARK(BM_SetFarthest)->Arg(kEnglish)->Arg(kMillion)->Unit(benchmark::kMicrosecond);

void BM_SetAppend(benchmark::State &state)
{
    const int count = int(state.range(0));
    WordKeyIndex index = builtIndex(count);
    const std::vector<QByteArray> &list = words(count);
    Random r{6};
    for (auto _ : state)
        index.set(index.size(), list[size_t(r.below(count))]);
}
BENCHMARK(BM_SetAppend)->Arg(kEnglish)->Arg(kMillion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
