// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of the word list at dictionary sizes.
//
//   bench_gradientlist --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Runs headless (offscreen) unless QT_QPA_PLATFORM says otherwise. The
// repaint benchmarks, in the plain font and in the dictionary's own (font:1,
// from the fonts generated into this build's program folder):
//
//   bench_gradientlist --benchmark_filter='Redraw|ScrollToNew|ShapeOneRow'
//                      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// RedrawView25Rows repaints rows already shaped; ScrollToNewRows jumps to
// rows never shown before each repaint, with no idle time in between;
// ScrollToNewRowsShapedAhead does the same after the list has had idle time
// to shape rows ahead; ShapedRowMemory gives the text cache's heap.
//
// Setting properties on a shown 25-row list, each followed by the repaint
// it causes, and switching Theme or Enabled on a visible list:
//
//   bench_gradientlist --benchmark_filter='SetProperty|Switch'
//                      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/shapedtext.h"
#include "shell/appfonts.h"

#include <QApplication>
#include <QMetaProperty>
#include <QBackingStore>
#include <QFontInfo>
#include <QImage>
#include <QElapsedTimer>
#include <QPainter>
#include <QStaticText>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <numeric>
#include <memory>

using nivra::GradientListBox;

namespace {

constexpr int Million = 1000000;

QString Word(int i)
{
    return QStringLiteral("d`k%1").arg(i, 7, 10, QChar('0'));
}

// A million made-up headwords over a Kruti Dev-like alphabet, in
// dictionary order, so prefixes cluster the way real word lists do.
const std::vector<QString>& DictionaryWords()
{
    static const std::vector<QString> words = [] {
        const QString letters = QStringLiteral("dfgjklmnprstvxyzbcheiouqwaDFGKLMNRST`~[]\\;'");
        std::vector<QString> out;
        out.reserve(Million);
        std::uint32_t seed = 12345;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (int i = 0; i < Million; ++i) {
            QString w;
            const int length = 3 + int(next() % 8);
            for (int k = 0; k < length; ++k)
                w += letters.at(int(next() % letters.size()));
            out.push_back(w);
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return words;
}

// A list of `count` items filled the way the dictionary windows fill it,
// sized to show `rows` rows.
std::unique_ptr<GradientListBox> MakeList(int count, int rows, bool show)
{
    auto list = std::make_unique<GradientListBox>();
    QFont font;
    font.setPixelSize(16);
    list->SetListFont(font);
    const int pitch = list->TextHeight();
    list->resize(220, rows * pitch + 10 + 2 * list->BorderWidth());
    if (show) {
        list->show();
        list->activateWindow();
        list->setFocus();
        QApplication::processEvents();
    }
    list->SetRedrawFlag(false);
    for (int i = 0; i < count; ++i)
        list->AddItem(Word(i), i);
    list->SetRedrawFlag(true);
    list->SetListIndex(0);
    return list;
}

// Bytes the allocator has handed out and not taken back.
long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

void AddMillionItems(benchmark::State& state)
{
    std::vector<QString> words;
    words.reserve(Million);
    for (int i = 0; i < Million; ++i)
        words.push_back(Word(i));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<GradientListBox>();
        list->resize(220, 400);
        state.ResumeTiming();
        list->SetRedrawFlag(false);
        for (int i = 0; i < Million; ++i)
            list->AddItem(words[static_cast<size_t>(i)], i);
        list->SetRedrawFlag(true);
        benchmark::DoNotOptimize(list->ListCount());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(AddMillionItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void RedrawView25Rows(benchmark::State& state)
{
    auto list = MakeList(1000, 25, false);
    if (list->VisibleRowCount() != 25)
        state.SkipWithError("view is not 25 rows");
    QImage image(list->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    list->DisplayFrom(500);
    for (auto _ : state) {
        list->Refresh();
        list->PaintTo(painter, image.rect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RedrawView25Rows)->Unit(benchmark::kMicrosecond);

// The dictionary's list font: "Kruti Dev 010", 14.25 points, bold, which
// the program maps onto its shipped Devanagari font. Font 0 is the plain
// 16-pixel font of the other list benchmarks.
QFont BenchFont(int which)
{
    if (which == 0) {
        QFont font;
        font.setPixelSize(16);
        return font;
    }
    QFont font(QStringLiteral("Kruti Dev 010"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

bool ShippedFontLoaded()
{
    return QFontInfo(BenchFont(1)).family() == QLatin1String(nivra::kLegacyHindiFamily);
}

// The font a benchmark's argument names; false, with the benchmark marked
// skipped, when that is the dictionary's font and the build has not made it.
bool BenchFontFor(benchmark::State& state, int which, QFont* font)
{
    if (which == 1 && !ShippedFontLoaded()) {
        state.SkipWithError("the program's fonts are not in <build>/bin/fonts");
        return false;
    }
    *font = BenchFont(which);
    return true;
}

// A step through `pages` pages that is coprime with their number, so that
// stepping visits every page once per cycle, jumping far each time.
int FarPageStep(int pages)
{
    int step = pages * 5 / 8 + 1;
    while (std::gcd(step, pages) != 1)
        ++step;
    return step;
}

// The pixel format the window system gives a top-level window to paint into.
QImage::Format BackingStoreFormat()
{
    static const QImage::Format format = [] {
        QWidget probe;
        probe.resize(40, 40);
        probe.show();
        QApplication::processEvents();
        QImage::Format f = QImage::Format_RGB32;
        if (QBackingStore* store = probe.backingStore()) {
            store->beginPaint(QRegion(0, 0, 1, 1));
            if (auto* image = dynamic_cast<QImage*>(store->paintDevice()))
                f = image->format();
            store->endPaint();
        }
        return f;
    }();
    return format;
}

// `count` dictionary-ordered words, spread over the whole made-up alphabet.
std::unique_ptr<GradientListBox> MakeWordList(int count, int rows, const QFont& font)
{
    auto list = std::make_unique<GradientListBox>();
    list->SetListFont(font);
    list->resize(220, rows * list->TextHeight() + 10 + 2 * list->BorderWidth());
    const std::vector<QString>& words = DictionaryWords();
    const size_t stride = words.size() / static_cast<size_t>(count);
    list->SetRedrawFlag(false);
    for (int i = 0; i < count; ++i)
        list->AddItem(words[static_cast<size_t>(i) * stride], i);
    list->SetRedrawFlag(true);
    list->SetListIndex(0);
    return list;
}

// A typed character moves the list to a far place it has never shown, and
// the whole view repaints. Each repaint shows a page no earlier repaint of
// the same list showed; when every page has been shown once, the list is
// built afresh (untimed) so no row is ever drawn from an earlier paint.
// Args: item count, font (0 plain, 1 the dictionary's).
void ScrollToNewRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QFont font;
    if (!BenchFontFor(state, static_cast<int>(state.range(1)), &font))
        return;
    constexpr int rows = 25;
    auto list = MakeWordList(count, rows, font);
    if (list->VisibleRowCount() != rows) {
        state.SkipWithError("view is not 25 rows");
        return;
    }
    QImage image(list->size(), BackingStoreFormat());
    QPainter painter(&image);
    const int pages = count / rows;
    const int step = FarPageStep(pages);
    int shown = 0;
    int page = 0;
    for (auto _ : state) {
        if (shown == pages) {
            state.PauseTiming();
            painter.end();
            list = MakeWordList(count, rows, font);
            painter.begin(&image);
            shown = 0;
            state.ResumeTiming();
        }
        page = (page + step) % pages;
        ++shown;
        list->DisplayFrom(page * rows);
        list->PaintTo(painter, image.rect());
        benchmark::ClobberMemory();
    }
    state.counters["format"] = BackingStoreFormat();
}
BENCHMARK(ScrollToNewRows)
    ->ArgsProduct({{24000, Million}, {0, 1}})
    ->ArgNames({"items", "font"})
    ->Unit(benchmark::kMicrosecond);

// Lets the list shape rows while "the user is idle", until it has no more
// to do or `seconds` have passed.
void IdleUntilShaped(GradientListBox& list, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (list.ShapingAhead() && clock.elapsed() < seconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// As ScrollToNewRows, after the list has had idle time to shape rows ahead
// of need: a 24,000-word list is then shaped whole, a 1,000,000-word one
// only as far as the text cache's bound.
void ScrollToNewRowsShapedAhead(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QFont font;
    if (!BenchFontFor(state, static_cast<int>(state.range(1)), &font))
        return;
    constexpr int rows = 25;
    auto list = MakeWordList(count, rows, font);
    QImage image(list->size(), BackingStoreFormat());
    QPainter painter(&image);
    list->PaintTo(painter, image.rect());
    IdleUntilShaped(*list, 120);
    const int pages = count / rows;
    const int step = FarPageStep(pages);
    int page = 0;
    for (auto _ : state) {
        page = (page + step) % pages;
        list->DisplayFrom(page * rows);
        list->PaintTo(painter, image.rect());
        benchmark::ClobberMemory();
    }
    state.counters["shaped"] = list->ShapedRowTexts();
}
BENCHMARK(ScrollToNewRowsShapedAhead)
    ->ArgsProduct({{24000, Million}, {0, 1}})
    ->ArgNames({"items", "font"})
    ->Unit(benchmark::kMicrosecond);

// Shaping one new row: arg 0 as QStaticText was prepared, arg 1 into the
// list's compact glyphs; second arg the font.
void ShapeOneRow(benchmark::State& state)
{
    QFont font;
    if (!BenchFontFor(state, static_cast<int>(state.range(1)), &font))
        return;
    QImage image(10, 10, BackingStoreFormat());
    QPainter painter(&image);
    painter.setFont(font);
    nivra::TextShaper shaper;
    shaper.Reset(painter.font());
    const std::vector<QString>& words = DictionaryWords();
    size_t next = 0;
    for (auto _ : state) {
        const QString& word = words[next++ % words.size()];
        if (state.range(0) == 0) {
            QStaticText text(word);
            text.setTextFormat(Qt::PlainText);
            text.setTextWidth(-1);
            text.prepare(QTransform(), font);
            benchmark::DoNotOptimize(text.size());
        } else {
            benchmark::DoNotOptimize(shaper.Shape(word));
        }
    }
}
BENCHMARK(ShapeOneRow)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"glyphs", "font"})
    ->Unit(benchmark::kMicrosecond);

// Heap the shaped-row cache takes once idle shaping is over, per list item
// and per shaped text, in the dictionary's font.
void ShapedRowMemory(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QFont font;
    if (!BenchFontFor(state, 1, &font))
        return;
    for (auto _ : state) {
        auto list = MakeWordList(count, 25, font);
        QImage image(list->size(), BackingStoreFormat());
        QPainter painter(&image);
        // The first paint makes the gradients and shapes the first page.
        list->PaintTo(painter, image.rect());
        malloc_trim(0);
        const long before = HeapInUse();
        const int firstPage = list->ShapedRowTexts();
        IdleUntilShaped(*list, 120);
        const long after = HeapInUse();
        state.counters["shaped"] = list->ShapedRowTexts();
        state.counters["bytes_per_item"] = double(after - before) / count;
        state.counters["bytes_per_text"] =
            double(after - before) / std::max(1, list->ShapedRowTexts() - firstPage);
    }
}
BENCHMARK(ShapedRowMemory)->Arg(24000)->Arg(Million)->Unit(benchmark::kMillisecond)->Iterations(1);

void WheelStepMillionItems(benchmark::State& state)
{
    auto list = MakeList(Million, 25, true);
    if (!list->hasFocus())
        state.SkipWithError("list has no focus; the wheel needs it");
    QImage image(list->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    list->DisplayFrom(Million / 2);
    int delta = -120;
    int steps = 0;
    for (auto _ : state) {
        const QPointF pos(50, 50);
        QWheelEvent wheel(pos, list->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.get(), &wheel);
        list->PaintTo(painter, image.rect());
        benchmark::ClobberMemory();
        if (++steps % 1000 == 0)
            delta = -delta;
    }
    state.counters["top"] = list->TopIndex();
}
BENCHMARK(WheelStepMillionItems)->Unit(benchmark::kMicrosecond);

void BinarySearchMillionItems(benchmark::State& state)
{
    auto list = std::make_unique<GradientListBox>();
    list->SetRedrawFlag(false);
    const std::vector<QString>& words = DictionaryWords();
    for (int i = 0; i < Million; ++i)
        list->AddItem(words[static_cast<size_t>(i)], i);
    list->SetRedrawFlag(true);
    // 0: a prefix no word has (a full scan); 1: three letters of the last
    // word; 2: three letters of the middle word; 3: one letter of the last.
    const QString targets[] = {QStringLiteral("\u00D8\u00D8"), words.back().left(3),
                               words[Million / 2].left(3), words.back().left(1)};
    const QString target = targets[state.range(0)];
    int found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = list->BinarySearch(target));
    state.counters["index"] = found;
}
BENCHMARK(BinarySearchMillionItems)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void MemoryPerItem(benchmark::State& state)
{
    // Every item shares one text, so what grows is the store itself.
    const QString shared = Word(1);
    for (auto _ : state) {
        auto list = std::make_unique<GradientListBox>();
        list->SetRedrawFlag(false);
        const long before = HeapInUse();
        for (int i = 0; i < Million; ++i)
            list->AddItem(shared, i);
        const long after = HeapInUse();
        state.counters["bytes_per_item"] = double(after - before) / Million;
    }
}
BENCHMARK(MemoryPerItem)->Unit(benchmark::kMillisecond)->Iterations(1);

// A value other than the current one for a property set by name: colours
// inverted, flags flipped, numbers moved by one (a font by a pixel), a
// picture given where there is none, and the other way round.
QVariant OtherValue(const nivra::ListPropertyInfo& info, const QVariant& current)
{
    using T = nivra::ListPropertyType;
    switch (info.type) {
    case T::Colour:
        return QVariant(quint32(current.toUInt() ^ 0xFFFFFFu));
    case T::Boolean:
        return QVariant(!current.toBool());
    case T::Single:
        return QVariant(current.toFloat() + 10.0f);
    case T::Picture: {
        if (!current.value<QImage>().isNull())
            return QVariant::fromValue(QImage());
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(qRgb(200, 120, 40));
        return QVariant::fromValue(picture);
    }
    case T::Font: {
        QFont font = current.value<QFont>();
        font.setPixelSize(font.pixelSize() == 16 ? 15 : 16);
        return QVariant(font);
    }
    default:
        return QVariant(current.toInt() == 1 ? 2 : 1);
    }
}

// Sets one property (named by the benchmark's label) to a new value on a
// shown 25-row view and repaints; the next iteration sets it back. The
// prepared images the change touches are rebuilt during that repaint.
void SetPropertyAndRepaint(benchmark::State& state, QString name)
{
    auto list = MakeList(1000, 25, true);
    if (list->VisibleRowCount() != 25) {
        state.SkipWithError("view is not 25 rows");
        return;
    }
    list->DisplayFrom(500);
    list->SetListIndex(510);
    const nivra::ListPropertyInfo* info = GradientListBox::PropertyInfo(name);
    const QByteArray key = name.toLatin1();
    const QVariant values[2] = {list->property(key.constData()),
                                OtherValue(*info, list->property(key.constData()))};
    QImage image(list->size(), BackingStoreFormat());
    QPainter painter(&image);
    list->PaintTo(painter, image.rect());
    int next = 1;
    for (auto _ : state) {
        list->setProperty(key.constData(), values[next]);
        list->PaintTo(painter, image.rect());
        benchmark::ClobberMemory();
        next = 1 - next;
    }
}

// Every property a running program can set, each as its own benchmark.
void RegisterPropertyBenchmarks()
{
    for (const nivra::ListPropertyInfo& info : GradientListBox::PropertyInfos()) {
        const QMetaProperty property = GradientListBox::staticMetaObject.property(
            GradientListBox::staticMetaObject.indexOfProperty(info.name.toLatin1().constData()));
        if (info.Has(nivra::PropertyDesignTimeOnly) || !property.isWritable())
            continue;
        benchmark::RegisterBenchmark(("SetPropertyAndRepaint/" + info.name).toStdString().c_str(),
                                     SetPropertyAndRepaint, info.name)
            ->Unit(benchmark::kMicrosecond);
    }
}

// Switching a visible list's look, painted through its window at once:
// arg 0 steps Theme through the eight schemes, arg 1 toggles Enabled. Every
// step changes the colours, so every prepared image is rebuilt.
void SwitchThemeOrEnabled(benchmark::State& state)
{
    auto list = MakeList(1000, 25, true);
    list->DisplayFrom(500);
    list->SetListIndex(510);
    list->repaint();
    int step = 0;
    for (auto _ : state) {
        ++step;
        if (state.range(0) == 0)
            list->SetTheme(1 + step % 8);
        else
            list->SetEnabled(step % 2 == 0);
        list->repaint();
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = list->VisibleRowCount();
}
BENCHMARK(SwitchThemeOrEnabled)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The shipped fonts live in the program folder of this build.
    if (qEnvironmentVariableIsEmpty("NIVRA_PROGRAM_DIR"))
        qputenv("NIVRA_PROGRAM_DIR", NIVRA_BENCH_PROGRAM_DIR);
    nivra::installApplicationFonts();
    RegisterPropertyBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
