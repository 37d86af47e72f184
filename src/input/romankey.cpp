// SPDX-License-Identifier: GPL-3.0-or-later
// Roman search keys: Devanagari words romanised loosely, as a Hindi speaker
// would spell them on a Latin keyboard, and folded together with what the
// user types so that the many ways of spelling a word meet in one key.

#include "input/romankey.h"
#include "input/romantables.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>

namespace nivra {
namespace {

constexpr char16_t kBlockFirst = 0x0900;
constexpr char16_t kBlockLast = 0x097F;
constexpr char16_t kZwnj = 0x200C;
constexpr char16_t kZwj = 0x200D;

// A folding rule with its lengths measured.
struct FoldRule {
    const char *from;
    const char *to;
    qsizetype fromLength;
    qsizetype toLength;
};

// The tables turned into lookups by code point, built on first use.
struct Lookup {
    std::array<RomanRole, 128> role{};
    std::array<const char *, 128> roman{}; // null: not in the table
    std::array<char16_t, 128> folded{};    // suggestion key: 0 drops it
    std::array<FoldRule, RomanFoldRules.size()> rules{};
};

const Lookup &lookup()
{
    static const Lookup table = [] {
        Lookup t;
        for (int i = 0; i < 128; ++i)
            t.folded[i] = char16_t(kBlockFirst + i);
        for (const RomanLetter &l : RomanLetters) {
            t.role[l.letter - kBlockFirst] = l.role;
            t.roman[l.letter - kBlockFirst] = l.roman;
        }
        for (const DevanagariFold &f : DevanagariFolds)
            t.folded[f.from - kBlockFirst] = f.to;
        for (size_t i = 0; i < RomanFoldRules.size(); ++i) {
            const RomanFoldRule &r = RomanFoldRules[i];
            t.rules[i] = {r.from, r.to, qsizetype(std::strlen(r.from)), qsizetype(std::strlen(r.to))};
        }
        return t;
    }();
    return table;
}

bool isConsonantRole(RomanRole r)
{
    return r == RomanRole::Stop || r == RomanRole::Semivowel || r == RomanRole::Fricative;
}

// A character that belongs inside a Devanagari word: a letter or sign, or a
// joiner between them.
bool isWordChar(char16_t c, const Lookup &t)
{
    if (c >= kBlockFirst && c <= kBlockLast)
        return t.role[c - kBlockFirst] != RomanRole::None;
    return c == kZwj || c == kZwnj;
}

// A consonant or independent vowel of a word, with what follows it.
struct Unit {
    char16_t letter = 0;            // the consonant; 0 for an independent vowel
    RomanRole role = RomanRole::None;
    RomanRole coda = RomanRole::None; // anusvara, candrabindu or visarga after it
    const char *roman = "";
    const char *vowelSign = nullptr;
    bool virama = false;
    bool schwa = false;             // the inherent "a" is said

    bool consonant() const { return letter != 0; }
    bool sounded() const { return !consonant() || vowelSign || schwa; }
};

using Buffer = QVarLengthArray<char, 256>;

// The romans are a few letters long: copied without a strlen() call.
void append(Buffer &out, const char *text)
{
    for (; *text; ++text)
        out.append(*text);
}

// Whether to keep the inherent "a" of each consonant, Hindi fashion:
// - at the end of a word of more than one syllable it goes (कमल kamal),
//   unless the word ends in a cluster whose last letter is य र ल व, where
//   Hindi speakers say it (मित्र mitra, सत्य satya, यज्ञ yagya);
// - inside the word, scanning right to left, it goes when a vowel comes
//   before the consonant and a consonant with a vowel after it (समझना
//   samajhnaa, बचपन bachpan), unless three consonants would meet: after a
//   cluster, before one, or after an anusvara said as a consonant (before
//   a stop: ज़िंदगी zindagii, but हंसना hansnaa);
// - a vowel with a nasal mark or visarga on it stays (एवं evan, अतः atah).
void dropInherentVowels(QVarLengthArray<Unit, 32> &units)
{
    const qsizetype n = units.size();
    int syllables = 0;
    for (Unit &u : units) {
        u.schwa = u.consonant() && !u.vowelSign && !u.virama;
        syllables += u.sounded() ? 1 : 0;
    }
    if (n == 0)
        return;
    Unit &last = units[n - 1];
    if (last.schwa && last.coda == RomanRole::None && syllables > 1) {
        const bool afterCluster = n >= 2 && units[n - 2].consonant() && units[n - 2].virama;
        if (!(afterCluster && last.role == RomanRole::Semivowel))
            last.schwa = false;
    }
    for (qsizetype i = n - 2; i >= 1; --i) {
        Unit &u = units[i];
        const Unit &before = units[i - 1];
        const Unit &after = units[i + 1];
        if (!u.schwa || u.coda != RomanRole::None)
            continue;
        if (!before.sounded() || (before.coda == RomanRole::Anusvara && u.role == RomanRole::Stop))
            continue;
        if (after.consonant() && after.sounded())
            u.schwa = false;
    }
}

// Romanises one Devanagari word (letters, signs and joiners only).
void romaniseWord(QStringView word, const Lookup &t, Buffer &out)
{
    QVarLengthArray<Unit, 32> units;
    for (const QChar ch : word) {
        const char16_t c = ch.unicode();
        if (c < kBlockFirst || c > kBlockLast)
            continue; // joiners
        const RomanRole role = t.role[c - kBlockFirst];
        const char *roman = t.roman[c - kBlockFirst];
        Unit *prev = units.isEmpty() ? nullptr : &units.last();
        if (isConsonantRole(role)) {
            Unit u;
            u.letter = c;
            u.role = role;
            u.roman = roman;
            if (prev && prev->consonant() && prev->virama) {
                for (const RomanConjunct &j : RomanConjuncts) {
                    if (prev->letter == j.first && c == j.second) {
                        prev->roman = j.firstRoman;
                        u.roman = j.secondRoman;
                        u.role = j.secondRole;
                    }
                }
            }
            units.append(u);
        } else if (role == RomanRole::Vowel) {
            Unit u;
            u.role = role;
            u.roman = roman;
            units.append(u);
        } else if (role == RomanRole::VowelSign) {
            if (prev && prev->consonant() && !prev->vowelSign && !prev->virama) {
                prev->vowelSign = roman;
            } else { // a sign with no letter to sit on reads as its vowel
                Unit u;
                u.role = RomanRole::Vowel;
                u.roman = roman;
                units.append(u);
            }
        } else if (role == RomanRole::Virama) {
            if (prev && prev->consonant() && !prev->vowelSign)
                prev->virama = true;
        } else if (role == RomanRole::Anusvara || role == RomanRole::Candrabindu
                   || role == RomanRole::Visarga) {
            if (prev)
                prev->coda = role;
        }
    }
    dropInherentVowels(units);
    for (qsizetype i = 0; i < units.size(); ++i) {
        const Unit &u = units[i];
        append(out, u.roman);
        if (u.vowelSign)
            append(out, u.vowelSign);
        else if (u.schwa)
            out.append('a');
        if (u.coda == RomanRole::Anusvara || u.coda == RomanRole::Candrabindu)
            out.append('n');
        else if (u.coda == RomanRole::Visarga && i == units.size() - 1)
            out.append('h');
    }
}

// Text outside Devanagari words: ASCII letters lower-cased, digits kept,
// spaces and hyphens as a space (runs become one in folding), the rest dropped.
void appendPlain(char16_t c, Buffer &out)
{
    if (c >= 'A' && c <= 'Z')
        out.append(char(c - 'A' + 'a'));
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        out.append(char(c));
    else if (c == '-' || QChar::isSpace(c))
        out.append(' ');
}

bool isLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
bool isConsonantLetter(char c) { return isLetter(c) && !isVowelLetter(c); }

// Folds lower-case ASCII text (a-z, 0-9, space) in place and returns it as
// bytes: the substitution rules of RomanFoldRules in their order, then
// doubled letters and spaces made single, then "n" and "m" dropped between
// a vowel and a consonant, where they spell an anusvara; no space at the ends.
QByteArray folded(Buffer &text)
{
    char *s = text.data();
    qsizetype n = text.size();
    for (const FoldRule &rule : lookup().rules) {
        // Most rules find nothing in a word: look for the first letter only.
        const void *first = std::memchr(s, rule.from[0], size_t(n));
        if (!first)
            continue;
        qsizetype w = static_cast<const char *>(first) - s;
        for (qsizetype r = w; r < n;) {
            if (s[r] == rule.from[0] && n - r >= rule.fromLength
                && std::memcmp(s + r, rule.from, size_t(rule.fromLength)) == 0) {
                std::memcpy(s + w, rule.to, size_t(rule.toLength));
                w += rule.toLength;
                r += rule.fromLength;
            } else {
                s[w++] = s[r++];
            }
        }
        n = w;
    }
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char c = s[r];
        if (w > 0 && s[w - 1] == c && (isLetter(c) || c == ' '))
            continue;
        s[w++] = c;
    }
    n = w;
    w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const char c = s[r];
        if ((c == 'n' || c == 'm') && w > 0 && isVowelLetter(s[w - 1]) && r + 1 < n
            && isConsonantLetter(s[r + 1]))
            continue;
        s[w++] = c;
    }
    qsizetype begin = 0;
    while (begin < w && s[begin] == ' ')
        ++begin;
    while (w > begin && s[w - 1] == ' ')
        --w;
    return QByteArray(s + begin, w - begin);
}

} // namespace

QByteArray RomanKey(QStringView devanagari)
{
    const Lookup &t = lookup();
    Buffer out;
    const qsizetype n = devanagari.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = devanagari[i].unicode();
        if (isWordChar(c, t)) {
            qsizetype end = i + 1;
            while (end < n && isWordChar(devanagari[end].unicode(), t))
                ++end;
            romaniseWord(devanagari.mid(i, end - i), t, out);
            i = end;
            continue;
        }
        if (c >= kBlockFirst && c <= kBlockLast) {
            if (const char *roman = t.roman[c - kBlockFirst])
                append(out, roman); // a Devanagari digit
        } else {
            appendPlain(c, out);
        }
        ++i;
    }
    return folded(out);
}

QByteArray FoldRomanTyped(QStringView latin)
{
    Buffer out;
    for (const QChar ch : latin)
        appendPlain(ch.unicode(), out);
    return folded(out);
}

QByteArray FoldedDevanagariKey(QStringView devanagari)
{
    const Lookup &t = lookup();
    QVarLengthArray<char, 128> out;
    for (const QChar ch : devanagari) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            out.append(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
        } else if (c >= kBlockFirst && c <= kBlockLast) {
            if (const char16_t f = t.folded[c - kBlockFirst])
                out.append(char(0x80 + (f - kBlockFirst)));
        }
    }
    return QByteArray(out.data(), out.size());
}

} // namespace nivra
