// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QRect>
#include <QString>
#include <QVector>

// The 93 keys of the on-screen Hindi keyboards, as data: what each key is
// captioned with, what it writes and where it sits on each of the two
// layouts. Keys with the same number do the same on every keyboard.
namespace nivra {

enum class KeyboardLayout {
    Lookup,  // frakeyboard: the grid continued by three rows below it
    Editing, // frakeyboard1: the grid and a block of four columns to its right
};

struct OnScreenKey {
    enum Action { Write, Backspace, Delete };

    int number = 0;  // 1 .. 93
    Action action = Write;
    QString caption; // Kruti Dev codes, or English for the three action keys
    QString text;    // the Kruti Dev codes the key writes (Write keys)
    QRect place;     // in twips, relative to the keyboard frame

    bool englishCaption() const { return number >= 88 && number <= 90; }
};

inline constexpr int kOnScreenKeyCount = 93;

// Every key of a layout, in key-number order.
const QVector<OnScreenKey> &onScreenKeys(KeyboardLayout layout);

// The frame's size and its separator line (2 twips wide), in twips.
QSize onScreenKeyboardSize(KeyboardLayout layout);
QLine onScreenKeyboardSeparator(KeyboardLayout layout);

} // namespace nivra
