// SPDX-License-Identifier: GPL-3.0-or-later
// What the Roman search keys cost per word, over the Hindi words of the
// FreeDict English-Hindi dictionary (dict-freedict-eng-hin), or over a few
// thousand generated words when it is not installed. Building the Roman and
// suggestion keys of the Hindi to English list reads each headword from the
// store as Kruti Dev, so the keys are also timed with KrutiDevToUnicode()
// before them.
//
//   build/bench/bench_romankey --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The per_word counter is the time for one word; read its median row.
#include "input/krutidevconvert.h"
#include "input/romankey.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString kFreeDictData = QStringLiteral("/usr/share/dictd/freedict-eng-hin.dict.dz");

// Words of two to five syllables from common letters and signs.
QStringList generatedWords()
{
    static const char16_t *const parts[] = {
        u"क", u"का", u"कि", u"ख", u"ग", u"गी", u"च", u"ज़", u"जा", u"त", u"ता", u"ती",
        u"द", u"दो", u"न", u"ना", u"नी", u"प", u"पा", u"ब", u"भा", u"म", u"मा", u"य",
        u"र", u"रा", u"रू", u"ल", u"ले", u"व", u"वि", u"श", u"स", u"सा", u"ह", u"हिं",
        u"क्ष", u"ज्ञा", u"प्र", u"स्त", u"न्द", u"त्र", u"र्म", u"ओ", u"आ", u"इ"};
    constexpr unsigned partCount = sizeof(parts) / sizeof(parts[0]);
    QSet<QString> words;
    unsigned v = 12345;
    while (words.size() < 5000) {
        QString w;
        v = v * 1103515245u + 12345u;
        const unsigned length = 2 + (v >> 16) % 4;
        for (unsigned k = 0; k < length; ++k) {
            v = v * 1103515245u + 12345u;
            w += QString::fromUtf16(parts[(v >> 16) % partCount]);
        }
        words.insert(w.normalized(QString::NormalizationForm_C));
    }
    return QStringList(words.begin(), words.end());
}

QStringList freeDictWords()
{
    if (!QFile::exists(kFreeDictData))
        return {};
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), kFreeDictData});
    if (!gzip.waitForFinished(60000))
        return {};
    const QString data = QString::fromUtf8(gzip.readAllStandardOutput());
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[\\x{0900}-\\x{097F}\\x{200C}\\x{200D}]+"));
    for (auto it = word.globalMatch(data); it.hasNext();)
        words.insert(it.next().captured().normalized(QString::NormalizationForm_C));
    QStringList list(words.begin(), words.end());
    std::sort(list.begin(), list.end());
    return list;
}

struct Words {
    QStringList unicode;
    QStringList kruti; // the same words as the store holds them
    const char *source = "";
};

const Words &words()
{
    static const Words w = [] {
        Words r;
        r.unicode = freeDictWords();
        r.source = "FreeDict English-Hindi, its distinct Hindi words";
        if (r.unicode.isEmpty()) {
            r.unicode = generatedWords();
            r.source = "generated words (dict-freedict-eng-hin not installed)";
        }
        for (const QString &u : std::as_const(r.unicode))
            r.kruti << UnicodeToKrutiDev(u);
        std::fprintf(stderr, "%lld words: %s\n", static_cast<long long>(r.unicode.size()), r.source);
        return r;
    }();
    return w;
}

void perWord(benchmark::State &state, qsizetype count)
{
    state.counters["per_word"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RomanKey(benchmark::State &state)
{
    const QStringList &list = words().unicode;
    for (auto _ : state)
        for (const QString &w : list)
            benchmark::DoNotOptimize(nivra::RomanKey(w));
    perWord(state, list.size());
}
BENCHMARK(BM_RomanKey)->Unit(benchmark::kMillisecond);

void BM_FoldedDevanagariKey(benchmark::State &state)
{
    const QStringList &list = words().unicode;
    for (auto _ : state)
        for (const QString &w : list)
            benchmark::DoNotOptimize(nivra::FoldedDevanagariKey(w));
    perWord(state, list.size());
}
BENCHMARK(BM_FoldedDevanagariKey)->Unit(benchmark::kMillisecond);

void BM_KrutiDevToUnicode(benchmark::State &state)
{
    const QStringList &list = words().kruti;
    for (auto _ : state)
        for (const QString &w : list)
            benchmark::DoNotOptimize(KrutiDevToUnicode(w));
    perWord(state, list.size());
}
BENCHMARK(BM_KrutiDevToUnicode)->Unit(benchmark::kMillisecond);

// A headword as the index gets it from the store: converted, then keyed.
void BM_KrutiDevToUnicodeThenRomanKey(benchmark::State &state)
{
    const QStringList &list = words().kruti;
    for (auto _ : state)
        for (const QString &w : list)
            benchmark::DoNotOptimize(nivra::RomanKey(KrutiDevToUnicode(w)));
    perWord(state, list.size());
}
BENCHMARK(BM_KrutiDevToUnicodeThenRomanKey)->Unit(benchmark::kMillisecond);

// Both keys from one conversion.
void BM_KrutiDevToUnicodeThenBothKeys(benchmark::State &state)
{
    const QStringList &list = words().kruti;
    for (auto _ : state) {
        for (const QString &w : list) {
            const QString u = KrutiDevToUnicode(w);
            benchmark::DoNotOptimize(nivra::RomanKey(u));
            benchmark::DoNotOptimize(nivra::FoldedDevanagariKey(u));
        }
    }
    perWord(state, list.size());
}
BENCHMARK(BM_KrutiDevToUnicodeThenBothKeys)->Unit(benchmark::kMillisecond);

void BM_FoldRomanTyped(benchmark::State &state)
{
    static const QStringList typed = {QStringLiteral("kitaab"), QStringLiteral("dhanyawad"),
                                      QStringLiteral("zindagi"), QStringLiteral("samajhna")};
    for (auto _ : state)
        for (const QString &t : typed)
            benchmark::DoNotOptimize(nivra::FoldRomanTyped(t));
    perWord(state, typed.size());
}
BENCHMARK(BM_FoldRomanTyped);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    words();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
