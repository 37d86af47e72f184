// SPDX-License-Identifier: GPL-3.0-or-later
// What a window's form data costs as the window is built: reading and
// parsing the file, and giving the word list its values.
//
//   QT_QPA_PLATFORM=offscreen NIVRA_PROGRAM_DIR=build/bin build/bench/bench_formdata \
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "dictwin/formdata.h"
#include "dictwin/listformdata.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/appfonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace nivra;

namespace {

void ReadFormData(benchmark::State &state)
{
    for (auto _ : state) {
        ListPropertyBag bag = ListFormData(QStringLiteral("frmdict"));
        benchmark::DoNotOptimize(bag);
    }
}
BENCHMARK(ReadFormData)->Unit(benchmark::kMicrosecond);

// A fresh list given the window's values, as the window's build does it.
void ApplyToAFreshList(benchmark::State &state)
{
    const ListPropertyBag bag = ListFormData(QStringLiteral("frmdict"));
    QWidget container;
    for (auto _ : state) {
        GradientListBox list(&container);
        ApplyListProperties(&list, bag);
        benchmark::DoNotOptimize(list.BackColor1());
    }
}
BENCHMARK(ApplyToAFreshList)->Unit(benchmark::kMicrosecond);

// The same list built with no stored values, for comparison.
void AFreshListAlone(benchmark::State &state)
{
    QWidget container;
    for (auto _ : state) {
        GradientListBox list(&container);
        benchmark::DoNotOptimize(list.BackColor1());
    }
}
BENCHMARK(AFreshListAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
