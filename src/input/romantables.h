// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// The tables behind the Roman search keys (romankey.h), held as data: the
// romanisation of each Devanagari letter and sign, the one conjunct read
// otherwise than its letters, the folding rules in the order they apply, and
// the folding of Unicode Devanagari for "did you mean" suggestions. The help
// page "Typing Hindi" prints the same tables; change both together.

namespace nivra {

// What a Devanagari character does in a word being romanised.
enum class RomanRole : quint8 {
    None,        // not part of a word (digits, danda ...): ends the word
    Stop,        // consonant from the five rows क..म, the nukta letters among them
    Semivowel,   // य र ल व (and ळ): a cluster ending in one keeps its final "a"
    Fricative,   // श ष स ह
    Vowel,       // independent vowel
    VowelSign,   // dependent vowel sign (matra)
    Virama,      // no vowel after the consonant
    Anusvara,    // ं : "n", dropped before a consonant by the folding
    Candrabindu, // ँ : as the anusvara, but never counts as a consonant
    Visarga,     // ः : "h" at the end of a word, else dropped
    Mark,        // nukta sign: part of the word, adds nothing
};

// One Devanagari character (U+0900..U+097F) and its loose romanisation.
// A Devanagari digit has role None and its ASCII digit as roman.
struct RomanLetter {
    char16_t letter;
    RomanRole role;
    const char *roman;
};

extern const std::array<RomanLetter, 93> RomanLetters;

// A conjunct of two consonants (first + virama + second) read otherwise than
// its letters: each letter takes the roman and role given here.
struct RomanConjunct {
    char16_t first;
    char16_t second;
    const char *firstRoman;
    const char *secondRoman;
    RomanRole secondRole;
};

extern const std::array<RomanConjunct, 1> RomanConjuncts;

// One folding rule: every "from" in the text, left to right, becomes "to".
// No rule lengthens the text, so the rules run in place. The doubled-letter
// and n/m rules that follow them are not substitutions and live in code.
struct RomanFoldRule {
    const char *from;
    const char *to;
};

extern const std::array<RomanFoldRule, 12> RomanFoldRules;

// One character folded for suggestion keys: "to" replaces "from"; 0 drops it.
struct DevanagariFold {
    char16_t from;
    char16_t to;
};

extern const std::array<DevanagariFold, 22> DevanagariFolds;

} // namespace nivra
