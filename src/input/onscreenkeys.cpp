// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/onscreenkeys.h"
#include "input/krutidevtext.h"

#include <initializer_list>

namespace nivra {

namespace {

// Keys 1 to 70: the grid of 7 rows and 10 columns, key N in row
// (N - 1) / 10, column (N - 1) % 10. The codes each writes.
const std::initializer_list<int> kGridCodes[70] = {
    {100}, {68}, {91, 107}, {91}, {120}, {88}, {63, 107}, {63}, {179}, {236},
    {112}, {80}, {78}, {116}, {84}, {214, 107}, {247}, {180}, {216}, {151},
    {86}, {234}, {66}, {235}, {77}, {239}, {60}, {46, 107}, {46}, {41},
    {114}, {82}, {70, 107}, {70}, {110}, {125}, {47, 107}, {47}, {117}, {85},
    {105}, {73}, {81}, {74}, {99}, {67}, {72, 107}, {72}, {101}, {69},
    {59}, {184}, {106}, {58}, {121}, {89}, {111}, {79}, {39, 107}, {39},
    {34, 107}, {34}, {108}, {76}, {103}, {226}, {123, 107}, {123}, {61}, {75},
};

// Keys 71 to 93: the codes each writes (none for Backspace and Del), its
// row and column on the lookup keyboard, and on the editing keyboards' right
// block. The three wide keys (88, 89, 90) are placed by their own rule.
struct BlockKey {
    std::initializer_list<int> codes;
    int lookupRow, lookupColumn;
    int blockRow, blockColumn;
};
const BlockKey kBlockKeys[23] = {
    {{118}, 10, 1, 6, 1},    // 71
    {{107}, 10, 2, 6, 2},    // 72
    {{98}, 9, 3, 3, 3},      // 73
    {{102}, 9, 1, 3, 1},     // 74
    {{98, 90}, 9, 4, 3, 4},  // 75
    {{104}, 9, 2, 3, 2},     // 76
    {{109}, 10, 5, 5, 3},    // 77
    {{113}, 10, 3, 5, 1},    // 78
    {{197}, 10, 6, 5, 4},    // 79
    {{119}, 10, 4, 5, 2},    // 80
    {{95}, 10, 10, 7, 4},    // 81
    {{44}, 9, 7, 4, 3},      // 82
    {{44, 115}, 9, 8, 4, 4}, // 83
    {{115}, 9, 5, 4, 1},     // 84
    {{83}, 9, 6, 4, 2},      // 85
    {{97}, 9, 9, 6, 3},      // 86
    {{37}, 9, 10, 6, 4},     // 87
    {{}, 0, 0, 0, 0},        // 88 Backspace
    {{32}, 0, 0, 0, 0},      // 89 Space
    {{}, 0, 0, 0, 0},        // 90 Del
    {{96}, 10, 7, 7, 1},     // 91
    {{90}, 10, 8, 7, 2},     // 92
    {{122}, 10, 9, 7, 3},    // 93
};

// The wide keys: left, top and width in twips on each layout.
struct WideKey {
    int number;
    const char *caption;
    QRect lookup, editing;
};
constexpr int kKeySide = 375;
const WideKey kWideKeys[3] = {
    {88, "Backspace", QRect(1920, 2880, 1215, kKeySide), QRect(5040, 600, 1215, kKeySide)},
    {89, "Space", QRect(120, 2880, 1815, kKeySide), QRect(5040, 120, 1815, kKeySide)},
    {90, "Del", QRect(3120, 2880, 615, kKeySide), QRect(6360, 600, 495, kKeySide)},
};

// Key 20 writes code 151 everywhere; the editing keyboards caption it 209.
constexpr int kCaptionedApart = 20;
constexpr int kEditingCaptionOf20 = 209;

QString codes(std::initializer_list<int> list)
{
    QString text;
    for (int code : list)
        text += KrutiDevText::charForCode(quint8(code));
    return text;
}

// Top left of grid cell (row, column), rows and columns from 1.
QPoint lookupCell(int row, int column)
{
    static const int rowTops[] = {0, 120, 480, 840, 1200, 1560, 1920, 2280, 2880, 3240, 3600};
    return QPoint(120 + 360 * (column - 1), rowTops[row]);
}

QPoint editingCell(int row, int column) { return QPoint(120 + 480 * (column - 1), 120 + 480 * (row - 1)); }

QPoint editingBlockCell(int row, int column)
{
    static const int columnLefts[] = {0, 5040, 5520, 6000, 6480};
    return QPoint(columnLefts[column], 120 + 480 * (row - 1));
}

QVector<OnScreenKey> buildKeys(KeyboardLayout layout)
{
    const bool lookup = layout == KeyboardLayout::Lookup;
    const QSize keySize(kKeySide, kKeySide);
    QVector<OnScreenKey> keys;
    keys.reserve(kOnScreenKeyCount);
    for (int n = 1; n <= 70; ++n) {
        OnScreenKey key;
        key.number = n;
        key.text = codes(kGridCodes[n - 1]);
        key.caption = key.text;
        const int row = (n - 1) / 10 + 1, column = (n - 1) % 10 + 1;
        key.place = QRect(lookup ? lookupCell(row, column) : editingCell(row, column), keySize);
        keys << key;
    }
    if (!lookup)
        keys[kCaptionedApart - 1].caption = codes({kEditingCaptionOf20});
    for (int n = 71; n <= kOnScreenKeyCount; ++n) {
        const BlockKey &b = kBlockKeys[n - 71];
        OnScreenKey key;
        key.number = n;
        key.text = codes(b.codes);
        key.caption = key.text;
        if (b.lookupRow > 0)
            key.place = QRect(lookup ? lookupCell(b.lookupRow, b.lookupColumn)
                                     : editingBlockCell(b.blockRow, b.blockColumn),
                              keySize);
        keys << key;
    }
    for (const WideKey &w : kWideKeys) {
        OnScreenKey &key = keys[w.number - 1];
        key.caption = QString::fromLatin1(w.caption);
        key.place = lookup ? w.lookup : w.editing;
        key.action = w.number == 88 ? OnScreenKey::Backspace
                     : w.number == 90 ? OnScreenKey::Delete
                                      : OnScreenKey::Write;
    }
    return keys;
}

} // namespace

const QVector<OnScreenKey> &onScreenKeys(KeyboardLayout layout)
{
    static const QVector<OnScreenKey> lookup = buildKeys(KeyboardLayout::Lookup);
    static const QVector<OnScreenKey> editing = buildKeys(KeyboardLayout::Editing);
    return layout == KeyboardLayout::Lookup ? lookup : editing;
}

QSize onScreenKeyboardSize(KeyboardLayout layout)
{
    return layout == KeyboardLayout::Lookup ? QSize(3855, 4095) : QSize(6975, 3495);
}

QLine onScreenKeyboardSeparator(KeyboardLayout layout)
{
    return layout == KeyboardLayout::Lookup ? QLine(120, 2760, 3720, 2760) : QLine(4920, 120, 4920, 3360);
}

} // namespace nivra
