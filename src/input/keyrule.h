// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>
#include <optional>

class QWidget;

// Which Hindi input mode the option buttons of the Hindi-to-English window
// select. Both windows read the same one, afresh at every key press.
enum class InputMode {
    None,       // neither option selected: keys reach Hindi boxes unchanged
    Phonetic,   // Optphonetic
    Devanagari, // Optdevnagari: the font's own layout, limited by the English filter
};

// What a box does with each character key before inserting it.
enum class KeyRule {
    Mode,              // the Hindi boxes: by the input mode
    English,           // FilterEnglishKey
    Number,            // FilterNumberKey with the box
    EnglishThenNumber, // both must accept the key
    Unprocessed,       // the key code stays as typed
};

// The code the box receives for keyAscii under rule (0: nothing).
int ApplyKeyRule(KeyRule rule, InputMode mode, QWidget *box, int keyAscii);

// The boxes of the two dictionary windows and their rule, by object name.
struct BoxKeyRule {
    const char *window; // "frmdict" or "frmengdict"
    const char *box;
    KeyRule rule;
};

extern const std::array<BoxKeyRule, 19> BoxKeyRules;

// The rule of a named box; no value for a box the table does not list
// (its keys are not processed).
std::optional<KeyRule> KeyRuleFor(QStringView window, QStringView box);
