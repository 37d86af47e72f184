// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/chartkeys.h"

#include "input/keyrule.h"

namespace nivra {

namespace {

// A key of the physical keyboard. Character keys name what they type
// without and with Shift; the others name themselves and type nothing.
struct PhysicalKey {
    char plain;
    char shifted;
    const char *name; // for keys that type no character
    double width;     // in key units
};

constexpr double kRowWidth = 15.0;
constexpr int kRowCount = 5;

PhysicalKey character(char plain, char shifted) { return {plain, shifted, nullptr, 1.0}; }
PhysicalKey named(const char *name, double width) { return {0, 0, name, width}; }

// The US layout, which is what the phonetic key map is made for: every
// printable ASCII character sits on exactly one key in one shift state.
// Each row is kRowWidth units long.
QVector<QVector<PhysicalKey>> physicalRows()
{
    QVector<QVector<PhysicalKey>> rows(kRowCount);
    const auto characters = [](QVector<PhysicalKey> &row, const char *plain, const char *shifted) {
        for (int i = 0; plain[i]; ++i)
            row << character(plain[i], shifted[i]);
    };
    characters(rows[0], "`1234567890-=", "~!@#$%^&*()_+");
    rows[0] << named("Backspace", 2.0);
    rows[1] << named("Tab", 1.5);
    characters(rows[1], "qwertyuiop[]\\", "QWERTYUIOP{}|");
    rows[1].last().width = 1.5;
    rows[2] << named("Caps Lock", 1.75);
    characters(rows[2], "asdfghjkl;'", "ASDFGHJKL:\"");
    rows[2] << named("Enter", 2.25);
    rows[3] << named("Shift", 2.25);
    characters(rows[3], "zxcvbnm,./", "ZXCVBNM<>?");
    rows[3] << named("Shift", 2.75);
    rows[4] << named("Ctrl", 1.5) << named("Alt", 1.5) << PhysicalKey{' ', ' ', nullptr, 9.0}
            << named("Alt", 1.5) << named("Ctrl", 1.5);
    return rows;
}

InputMode modeOf(KeyboardChart chart)
{
    return chart == KeyboardChart::Phonetic ? InputMode::Phonetic : InputMode::Devanagari;
}

} // namespace

QSizeF chartKeyboardSize()
{
    return QSizeF(kRowWidth, kRowCount);
}

int chartCode(KeyboardChart chart, int typed)
{
    return ApplyKeyRule(KeyRule::Mode, modeOf(chart), nullptr, typed);
}

QVector<ChartKey> chartKeys(KeyboardChart chart, bool withShift)
{
    QVector<ChartKey> keys;
    const QVector<QVector<PhysicalKey>> rows = physicalRows();
    for (int r = 0; r < rows.size(); ++r) {
        double left = 0;
        for (const PhysicalKey &physical : rows[r]) {
            ChartKey key;
            key.place = QRectF(left, r, physical.width, 1.0);
            if (physical.name) {
                key.legend = QString::fromLatin1(physical.name);
                key.isShift = key.legend == QLatin1String("Shift");
            } else {
                key.typed = withShift ? physical.shifted : physical.plain;
                key.legend = key.typed == ' ' ? QStringLiteral("Space") : QString(QChar(key.typed));
                key.code = chartCode(chart, key.typed);
            }
            keys << key;
            left += physical.width;
        }
    }
    return keys;
}

} // namespace nivra
