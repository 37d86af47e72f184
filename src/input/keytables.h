// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// The key tables of the Hindi input, held once as data: the key routines
// read them, and the keyboard chart windows draw their key caps from them.

// One key of the phonetic layout: the character typed on a Latin keyboard
// and the Kruti Dev code that goes into the box instead (0: refused).
struct PhoneticKey {
    char typed;
    quint8 code;
};

// Every printable ASCII character, 33 "!" to 126 "~", in code order.
// Digits are refused; the 84 others give 84 different codes.
extern const std::array<PhoneticKey, 94> PhoneticKeyMap;

// Codes outside 33..126 that the phonetic routine passes unchanged:
// Ctrl+C, Backspace, Ctrl+V, Ctrl+X and space.
extern const std::array<int, 5> PhoneticPassedCodes;

// Codes the English filter (and so the Devanagari input mode) passes
// besides the letters A-Z and a-z.
extern const std::array<int, 11> EnglishPassedCodes;

// Codes the number filter passes besides the digits 0-9. Ctrl+X (24) is
// not among them; "." passes only while the box holds none.
extern const std::array<int, 9> NumberPassedCodes;
