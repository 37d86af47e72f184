// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the word store and reading every headword of a 1,000,000-pair
// table in order, as a window does when it fills its list.
//
//   build/bench/bench_store --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The store is generated once into $NIVRA_BENCH_DIR (default
// /tmp/nivra-bench-store) and reused by later runs.
#include "store/erpstore.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace nivra;
using namespace nivra::store;

namespace {

constexpr int kPairs = 1000000;

QString benchFolder()
{
    const QByteArray dir = qgetenv("NIVRA_BENCH_DIR");
    return dir.isEmpty() ? QStringLiteral("/tmp/nivra-bench-store") : QString::fromLocal8Bit(dir);
}

// Headwords of a realistic length: Kruti Dev words of 4 to 12 codes.
QString headword(int i)
{
    static const char *const parts[] = {"d", "[k", "x", "?k", "p", "N", "t", ">", "V", "B", "M", "<", ".k", "r", "Fk", "n", "/k", "u", "i", "Q", "c", "Hk", "e", ";", "j", "y", "o", "'k", "\"k", "l", "g"};
    QString w;
    unsigned v = unsigned(i) * 2654435761u;
    const int len = 2 + int(v % 5);
    for (int k = 0; k < len; ++k) {
        w += QLatin1String(parts[v % 31]);
        v = v / 31 + unsigned(k) * 7919u;
    }
    return w + QString::number(i % 97);
}

void ensureStore()
{
    QDir().mkpath(benchFolder());
    qputenv("NIVRA_STORE_DIR", benchFolder().toLocal8Bit());
    OpenStore();
    {
        const TableQueries &t = hindiToEnglishQueries();
        Recordset rs;
        rs.Open(plainQuery(t, t.largestSerial), StoreConnection);
        if (!rs.Fields(0).isNull() && rs.Fields(0).toLongLong() == kPairs)
            return;
    }
    CloseStore();
    QFile::remove(benchFolder() + QStringLiteral("/Divev.mdb"));
    OpenStore();
    std::fprintf(stderr, "generating %d pairs in %s ...\n", kPairs, qPrintable(benchFolder()));
    const TableQueries &t = hindiToEnglishQueries();
    Transaction transaction(*StoreConnection);
    Recordset rs;
    rs.Open(plainQuery(t, t.allRows), StoreConnection, adOpenKeyset, adLockOptimistic);
    for (int i = 1; i <= kPairs; ++i) {
        rs.AddNew();
        rs.setField(0, i);
        rs.setField(1, headword(i));
        rs.setField(2, QStringLiteral("translation of word number %1").arg(i));
        rs.Update();
    }
    rs.Close();
    transaction.commit();
}

void BM_OpenAndKeyStore(benchmark::State &state)
{
    ensureStore();
    for (auto _ : state) {
        OpenStore();
        // The key is checked on the first read.
        Recordset rs;
        rs.Open(plainQuery(hindiToEnglishQueries(), hindiToEnglishQueries().firstTranslation), StoreConnection);
        benchmark::DoNotOptimize(rs.Fields(0));
    }
}
BENCHMARK(BM_OpenAndKeyStore)->Unit(benchmark::kMillisecond);

void BM_ReadAllHeadwordsInOrder(benchmark::State &state)
{
    ensureStore();
    OpenStore();
    const TableQueries &t = hindiToEnglishQueries();
    for (auto _ : state) {
        QStringList words;
        words.reserve(kPairs);
        Recordset rs;
        rs.Open(plainQuery(t, t.listHeadwords), StoreConnection, adOpenStatic, adLockOptimistic);
        while (!rs.isEOF()) {
            words.append(rs.Fields(0).toString());
            rs.MoveNext();
        }
        if (words.size() != kPairs)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_ReadAllHeadwordsInOrder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseStore();
    return 0;
}
