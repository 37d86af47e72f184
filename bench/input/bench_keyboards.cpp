// SPDX-License-Identifier: GPL-3.0-or-later
// What the three on-screen keyboards cost the dictionary: the time to make
// them and paint the one shown at start (the lookup keyboard), and the heap
// they hold once all three have been painted.
//
//   build/bench/bench_keyboards [rounds]
//
// Prints the first making and painting in the process (cold: fonts and
// glyphs not yet used, as at start-up) and the median of the rounds after.
#include "../benchclock.h"

#include "input/onscreenkeyboard.h"
#include "shell/appfonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

size_t heapInUse() { return mallinfo2().uordblks; }

void paint(OnScreenKeyboard &keyboard)
{
    QImage image(keyboard.size(), QImage::Format_ARGB32_Premultiplied);
    keyboard.render(&image);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    nivra::installApplicationFonts();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    double coldMs = 0;
    {
        const double t = nowMs();
        OnScreenKeyboard cold(nivra::KeyboardLayout::Lookup, QStringLiteral("k"));
        cold.resize(257, 273);
        paint(cold);
        coldMs = nowMs() - t;
    }
    std::vector<double> startMs, heapKiB;
    for (int r = 0; r < rounds; ++r) {
        QWidget window;
        const size_t heapBefore = heapInUse();
        const double t = nowMs();
        auto *lookup = new OnScreenKeyboard(nivra::KeyboardLayout::Lookup, QStringLiteral("k"), &window);
        auto *editHindi = new OnScreenKeyboard(nivra::KeyboardLayout::Editing, QStringLiteral("bk"), &window);
        auto *editEnglish = new OnScreenKeyboard(nivra::KeyboardLayout::Editing, QStringLiteral("bk"), &window);
        lookup->resize(257, 273);
        paint(*lookup);
        startMs.push_back(nowMs() - t);
        for (OnScreenKeyboard *k : {editHindi, editEnglish}) {
            k->resize(465, 233);
            paint(*k);
        }
        heapKiB.push_back((double(heapInUse()) - double(heapBefore)) / 1024.0);
    }
    std::printf("the lookup keyboard made and painted, cold:   %.3f ms\n", coldMs);
    std::printf("three keyboards made, the lookup one painted: %.3f ms (median of %d)\n", median(startMs), rounds);
    std::printf("heap they hold, all three painted:            %.1f KiB\n", median(heapKiB));
    return 0;
}
