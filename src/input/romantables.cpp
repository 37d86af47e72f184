// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/romantables.h"

namespace nivra {

const std::array<RomanLetter, 93> RomanLetters = {{
    // Independent vowels. Long vowels are spelt double here; the folding
    // makes "aa" and "a" one letter again, so both spellings find the word.
    {u'\u0905', RomanRole::Vowel, "a"},    // अ
    {u'\u0906', RomanRole::Vowel, "aa"},   // आ
    {u'\u0907', RomanRole::Vowel, "i"},    // इ
    {u'\u0908', RomanRole::Vowel, "ii"},   // ई
    {u'\u0909', RomanRole::Vowel, "u"},    // उ
    {u'\u090A', RomanRole::Vowel, "uu"},   // ऊ
    {u'\u090B', RomanRole::Vowel, "ri"},   // ऋ
    {u'\u0960', RomanRole::Vowel, "rii"},  // ॠ
    {u'\u090D', RomanRole::Vowel, "e"},    // ऍ
    {u'\u090E', RomanRole::Vowel, "e"},    // ऎ
    {u'\u090F', RomanRole::Vowel, "e"},    // ए
    {u'\u0910', RomanRole::Vowel, "ai"},   // ऐ
    {u'\u0911', RomanRole::Vowel, "o"},    // ऑ
    {u'\u0912', RomanRole::Vowel, "o"},    // ऒ
    {u'\u0913', RomanRole::Vowel, "o"},    // ओ
    {u'\u0914', RomanRole::Vowel, "au"},   // औ
    {u'\u0950', RomanRole::Vowel, "om"},   // ॐ

    // Consonants, aspirates as "h" digraphs. Each carries the inherent "a"
    // unless a vowel sign or virama follows; romankey.cpp drops it where
    // Hindi speakers do.
    {u'\u0915', RomanRole::Stop, "k"},     // क
    {u'\u0916', RomanRole::Stop, "kh"},    // ख
    {u'\u0917', RomanRole::Stop, "g"},     // ग
    {u'\u0918', RomanRole::Stop, "gh"},    // घ
    {u'\u0919', RomanRole::Stop, "n"},     // ङ
    {u'\u091A', RomanRole::Stop, "ch"},    // च
    {u'\u091B', RomanRole::Stop, "chh"},   // छ
    {u'\u091C', RomanRole::Stop, "j"},     // ज
    {u'\u091D', RomanRole::Stop, "jh"},    // झ
    {u'\u091E', RomanRole::Stop, "n"},     // ञ
    {u'\u091F', RomanRole::Stop, "t"},     // ट
    {u'\u0920', RomanRole::Stop, "th"},    // ठ
    {u'\u0921', RomanRole::Stop, "d"},     // ड
    {u'\u0922', RomanRole::Stop, "dh"},    // ढ
    {u'\u0923', RomanRole::Stop, "n"},     // ण
    {u'\u0924', RomanRole::Stop, "t"},     // त
    {u'\u0925', RomanRole::Stop, "th"},    // थ
    {u'\u0926', RomanRole::Stop, "d"},     // द
    {u'\u0927', RomanRole::Stop, "dh"},    // ध
    {u'\u0928', RomanRole::Stop, "n"},     // न
    {u'\u0929', RomanRole::Stop, "n"},     // ऩ
    {u'\u092A', RomanRole::Stop, "p"},     // प
    {u'\u092B', RomanRole::Stop, "ph"},    // फ
    {u'\u092C', RomanRole::Stop, "b"},     // ब
    {u'\u092D', RomanRole::Stop, "bh"},    // भ
    {u'\u092E', RomanRole::Stop, "m"},     // म
    {u'\u092F', RomanRole::Semivowel, "y"}, // य
    {u'\u0930', RomanRole::Semivowel, "r"}, // र
    {u'\u0931', RomanRole::Semivowel, "r"}, // ऱ
    {u'\u0932', RomanRole::Semivowel, "l"}, // ल
    {u'\u0933', RomanRole::Semivowel, "l"}, // ळ
    {u'\u0934', RomanRole::Semivowel, "l"}, // ऴ
    {u'\u0935', RomanRole::Semivowel, "v"}, // व
    {u'\u0936', RomanRole::Fricative, "sh"}, // श
    {u'\u0937', RomanRole::Fricative, "sh"}, // ष
    {u'\u0938', RomanRole::Fricative, "s"},  // स
    {u'\u0939', RomanRole::Fricative, "h"},  // ह
    // The precomposed nukta letters read as their base letters. NFC text
    // spells them as base + nukta sign instead, which gives the same.
    {u'\u0958', RomanRole::Stop, "k"},     // क़
    {u'\u0959', RomanRole::Stop, "kh"},    // ख़
    {u'\u095A', RomanRole::Stop, "g"},     // ग़
    {u'\u095B', RomanRole::Stop, "j"},     // ज़
    {u'\u095C', RomanRole::Stop, "d"},     // ड़
    {u'\u095D', RomanRole::Stop, "dh"},    // ढ़
    {u'\u095E', RomanRole::Stop, "ph"},    // फ़
    {u'\u095F', RomanRole::Semivowel, "y"}, // य़

    // Vowel signs.
    {u'\u093E', RomanRole::VowelSign, "aa"},  // ा
    {u'\u093F', RomanRole::VowelSign, "i"},   // ि
    {u'\u0940', RomanRole::VowelSign, "ii"},  // ी
    {u'\u0941', RomanRole::VowelSign, "u"},   // ु
    {u'\u0942', RomanRole::VowelSign, "uu"},  // ू
    {u'\u0943', RomanRole::VowelSign, "ri"},  // ृ
    {u'\u0944', RomanRole::VowelSign, "rii"}, // ॄ
    {u'\u0945', RomanRole::VowelSign, "e"},   // ॅ
    {u'\u0946', RomanRole::VowelSign, "e"},   // ॆ
    {u'\u0947', RomanRole::VowelSign, "e"},   // े
    {u'\u0948', RomanRole::VowelSign, "ai"},  // ै
    {u'\u0949', RomanRole::VowelSign, "o"},   // ॉ
    {u'\u094A', RomanRole::VowelSign, "o"},   // ॊ
    {u'\u094B', RomanRole::VowelSign, "o"},   // ो
    {u'\u094C', RomanRole::VowelSign, "au"},  // ौ

    // Other signs.
    {u'\u094D', RomanRole::Virama, ""},        // ्
    {u'\u0900', RomanRole::Candrabindu, "n"},  // ऀ
    {u'\u0901', RomanRole::Candrabindu, "n"},  // ँ
    {u'\u0902', RomanRole::Anusvara, "n"},     // ं
    {u'\u0903', RomanRole::Visarga, "h"},      // ः
    {u'\u093C', RomanRole::Mark, ""},          // ़

    // Devanagari digits: ASCII digits, outside any word.
    {u'\u0966', RomanRole::None, "0"},
    {u'\u0967', RomanRole::None, "1"},
    {u'\u0968', RomanRole::None, "2"},
    {u'\u0969', RomanRole::None, "3"},
    {u'\u096A', RomanRole::None, "4"},
    {u'\u096B', RomanRole::None, "5"},
    {u'\u096C', RomanRole::None, "6"},
    {u'\u096D', RomanRole::None, "7"},
    {u'\u096E', RomanRole::None, "8"},
    {u'\u096F', RomanRole::None, "9"},
}};

// ज्ञ is said "gy" in Hindi, not "jn"; it ends like a cluster with य.
// क्ष (k + sh) and त्र (t + r) come out of their letters as they are.
const std::array<RomanConjunct, 1> RomanConjuncts = {{
    {u'\u091C', u'\u091E', "g", "y", RomanRole::Semivowel}, // ज्ञ
}};

// In this order, each over the whole text. "ph" becomes "f" (rather than
// "f" becoming "ph") so that "film" is typed as it is said. The long vowels
// come last: "ee" and "oo" are spellings of ई and ऊ, never two vowels.
const std::array<RomanFoldRule, 12> RomanFoldRules = {{
    {"w", "v"},
    {"z", "j"},
    {"q", "k"},
    {"ph", "f"},
    {"sh", "s"},
    {"chh", "ch"},
    {"chch", "ch"}, // च्च, च्छ: a doubled "ch", made one as doubled letters are
    {"ee", "i"},
    {"ii", "i"},
    {"oo", "u"},
    {"uu", "u"},
    {"aa", "a"},
}};

const std::array<DevanagariFold, 22> DevanagariFolds = {{
    // Nukta dropped: the precomposed nukta letters to their base letters,
    // the nukta sign itself (NFC spells most nukta letters with it).
    {u'\u0958', u'\u0915'}, // क़ -> क
    {u'\u0959', u'\u0916'}, // ख़ -> ख
    {u'\u095A', u'\u0917'}, // ग़ -> ग
    {u'\u095B', u'\u091C'}, // ज़ -> ज
    {u'\u095C', u'\u0921'}, // ड़ -> ड
    {u'\u095D', u'\u0922'}, // ढ़ -> ढ
    {u'\u095E', u'\u092B'}, // फ़ -> फ
    {u'\u095F', u'\u092F'}, // य़ -> य
    {u'\u0929', u'\u0928'}, // ऩ -> न
    {u'\u0931', u'\u0930'}, // ऱ -> र
    {u'\u0934', u'\u0933'}, // ऴ -> ळ
    {u'\u093C', 0},         // nukta sign
    // Candrabindu onto anusvara.
    {u'\u0901', u'\u0902'}, // ँ -> ं
    {u'\u0900', u'\u0902'}, // ऀ -> ं
    // Long vowels onto short ones, independent and dependent.
    {u'\u0906', u'\u0905'}, // आ -> अ
    {u'\u093E', 0},         // ा dropped: the consonant's own "a"
    {u'\u0908', u'\u0907'}, // ई -> इ
    {u'\u0940', u'\u093F'}, // ी -> ि
    {u'\u090A', u'\u0909'}, // ऊ -> उ
    {u'\u0942', u'\u0941'}, // ू -> ु
    {u'\u0960', u'\u090B'}, // ॠ -> ऋ
    {u'\u0944', u'\u0943'}, // ॄ -> ृ
}};

} // namespace nivra
