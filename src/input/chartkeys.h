// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// What the keyboard chart windows show, without any drawing: the keys of a
// full US keyboard, where each sits, and which Kruti Dev code each gives in
// an input mode. The codes come from the very key rule the Hindi boxes run,
// so a chart cannot drift from what typing does.
namespace nivra {

enum class KeyboardChart {
    Phonetic,   // the phonetic key map
    Devanagari, // the font's own layout, limited by the English filter
};

// One key of the keyboard in one shift state.
struct ChartKey {
    QRectF place;   // in key units: a letter key is 1 x 1, the keyboard chartKeyboardSize()
    QString legend; // the key's name: the character it types, or "Tab", "Shift", ...
    int typed = 0;  // the character typed in this shift state; 0 for keys that type none
    int code = 0;   // the Kruti Dev code the box receives; 0 when the key gives nothing
    bool isShift = false; // a Shift key, drawn held down on the shifted chart

    // A printable code the chart draws on the key (space and editing keys draw none).
    bool showsCode() const { return code > 32; }
};

// Width and height of the whole keyboard in key units.
QSizeF chartKeyboardSize();

// Every key, row by row from the top and left to right, as the chart for
// `chart` shows it without or with Shift held.
QVector<ChartKey> chartKeys(KeyboardChart chart, bool withShift);

// The code a Hindi box receives for a typed character in the chart's mode.
int chartCode(KeyboardChart chart, int typed);

} // namespace nivra
