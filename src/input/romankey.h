// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

// Search keys for Hindi typed in Latin letters, and for "did you mean"
// suggestions between Hindi spellings. The tables they walk are in
// romantables.h; the help page "Typing Hindi" describes the same rules.

namespace nivra {

// The loose romanisation of a Unicode Devanagari word, folded: lower-case
// ASCII bytes. Consonants read with "h" for aspirates (ख kh), long vowels
// double (आ aa), the inherent "a" dropped where Hindi speakers drop it
// (कमल kamal, समझना samajhnaa), then folded as FoldRomanTyped() folds.
// Non-Devanagari characters: ASCII letters/digits are lower-cased and kept;
// spaces and hyphens kept as one space; everything else dropped. No space
// at either end.
QByteArray RomanKey(QStringView devanagari);

// Typed Latin text folded the same way, so that
// RomanKey(word).startsWith(FoldRomanTyped(typed)) when typed is a (loose)
// spelling of the beginning of the word: "kitab" and "kitaab" both give
// "kitab", the key of किताब.
QByteArray FoldRomanTyped(QStringView latin);

// For suggestions: Unicode Devanagari with nukta dropped (precomposed nukta
// letters to their base letters), candrabindu folded onto anusvara, and the
// short/long vowel pairs folded (आ->अ, ा dropped, ई->इ, ी->ि, ऊ->उ, ू->ु,
// ॠ->ऋ, ॄ->ृ). Returned as bytes: U+0900..U+097F -> 0x80..0xFF, ASCII
// lower-cased and kept, ZWJ/ZWNJ and other characters dropped.
QByteArray FoldedDevanagariKey(QStringView devanagari);

} // namespace nivra
