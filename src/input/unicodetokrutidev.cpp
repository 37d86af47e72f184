// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode -> Kruti Dev in the canonical spelling: one spelling per drawing,
// chosen so that what is stored is what typists of the font would type.

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <iterator>
#include <vector>

namespace {

constexpr char16_t kVirama = u'\u094D';
constexpr char16_t kNukta = u'\u093C';
constexpr char16_t kRa = u'\u0930';
constexpr char16_t kYa = u'\u092F';
constexpr char16_t kShortI = u'\u093F';

// Kruti spellings are written as byte strings; bytes above 127 are the
// font codes of the tables (e.g. "\xB3" is code 179).
QString kd(const char *bytes)
{
    return KrutiDevText::fromBytes(QByteArray(bytes));
}

struct ConsonantSpelling {
    const char *full;
    const char *half; // nullptr: no half form, written full + virama
};

// U+0915 .. U+0939.
constexpr ConsonantSpelling kConsonants[] = {
    {"d", "D"},     {"[k", "["},   {"x", "X"},    {"?k", "?"},     // क ख ग घ
    {"\xB3", nullptr}, {"p", "P"}, {"N", nullptr}, {"t", "T"},     // ङ च छ ज
    {">", "\xF7"},  {"\xA5", nullptr}, {"V", nullptr}, {"B", nullptr}, // झ ञ ट ठ
    {"M", nullptr}, {"<", nullptr}, {".k", "."},  {"r", "R"},      // ड ढ ण त
    {"Fk", "F"},    {"n", nullptr}, {"/k", "/"},  {"u", "U"},      // थ द ध न
    {nullptr, nullptr},                                             // ऩ (NFD splits it)
    {"i", "I"},     {"Q", "\xB6"}, {"c", "C"},    {"Hk", "H"},     // प फ ब भ
    {"e", "E"},     {";", "\xB8"}, {"j", nullptr},                 // म य र
    {nullptr, nullptr},                                             // ऱ
    {"y", "Y"},     {"G", nullptr},                                 // ल ळ
    {nullptr, nullptr},                                             // ऴ
    {"o", "O"},     {"'k", "'"},   {"\"k", "\""}, {"l", "L"},      // व श ष स
    {"g", "\xBA"},                                                  // ह
};

static_assert(std::size(kConsonants) == 0x0939 - 0x0915 + 1);

bool isConsonant(char16_t c)
{
    return c >= 0x0915 && c <= 0x0939 && kConsonants[c - 0x0915].full != nullptr;
}

bool isVowelSign(char16_t c)
{
    return (c >= 0x093E && c <= 0x094C) || c == 0x0962 || c == 0x0963;
}

bool isModifier(char16_t c)
{
    return c >= 0x0901 && c <= 0x0903;
}

bool isIndependentVowel(char16_t c)
{
    return c >= 0x0904 && c <= 0x0914;
}

struct Ligature {
    char16_t first;
    char16_t second;
    const char *full;
    const char *half;
};

constexpr Ligature kLigatures[] = {
    {u'क', u'ष', "{k", "{"},        {u'ज', u'ञ', "K", nullptr},
    {u'त', u'र', "=", "\xAB"},      {u'त', u'त', "\xD9k", "\xD9"},
    {u'श', u'र', "J", nullptr},     {u'न', u'न', "\xE9", "\x99"},
    {u'द', u'ध', ")", nullptr},     {u'द', u'य', "|", nullptr},
    {u'द', u'व', "}", nullptr},     {u'द', u'द', "\xED", nullptr},
    {u'द', u'र', "\xE6", nullptr},  {u'द', u'म', "\xF9", nullptr},
    {u'द', u'ग', "\x98", nullptr},  {u'ट', u'ट', "\xEA", nullptr},
    {u'ट', u'ठ', "\xEB", nullptr},  {u'ड', u'ड', "\xEC", nullptr},
    {u'ड', u'ढ', "\xEF", nullptr},  {u'क', u'र', "\xD8", nullptr},
    {u'फ', u'र', "\xDD", nullptr},  {u'ह', u'न', "\xE0", nullptr},
    {u'ह', u'य', "\xE1", nullptr},  {u'ह', u'म', "\xE3", nullptr},
    {u'ह', u'र', "\xBAz", nullptr},
};

const Ligature *findLigature(char16_t a, char16_t b)
{
    for (const Ligature &l : kLigatures) {
        if (l.first == a && l.second == b)
            return &l;
    }
    return nullptr;
}

// Letters without a stem take the RA-phala and YA-phala below the letter.
bool isStemless(char16_t c)
{
    return c == u'ट' || c == u'ठ' || c == u'ड' || c == u'ढ' || c == u'छ';
}

const char *vowelSignSpelling(char16_t c)
{
    switch (c) {
    case u'\u093E': return "k";    // ा
    case u'\u093F': return "f";    // ि (only when not the first sign)
    case u'\u0940': return "h";    // ी
    case u'\u0941': return "q";    // ु
    case u'\u0942': return "w";    // ू
    case u'\u0943': return "`";    // ृ
    case u'\u0945': return "W";    // ॅ
    case u'\u0947': return "s";    // े
    case u'\u0948': return "S";    // ै
    case u'\u0949': return "\x82"; // ॉ
    case u'\u094B': return "ks";   // ो
    case u'\u094C': return "kS";   // ौ
    default: return nullptr;
    }
}

const char *modifierSpelling(char16_t c)
{
    switch (c) {
    case u'\u0901': return "\xA1";
    case u'\u0902': return "a";
    case u'\u0903': return "%";
    default: return nullptr;
    }
}

const char *independentVowelSpelling(char16_t c)
{
    switch (c) {
    case u'अ': return "v";
    case u'आ': return "vk";
    case u'इ': return "b";
    case u'ई': return "bZ";
    case u'उ': return "m";
    case u'ऊ': return "\xC5";
    case u'ऋ': return "_";
    case u'ए': return ",";
    case u'ऐ': return ",s";
    case u'ओ': return "vks";
    case u'औ': return "vkS";
    case u'ऑ': return "v\x82";
    case u'ऍ': return "vW";
    default: return nullptr;
    }
}

// A consonant that carries its vowel sign in one code, when it stands alone.
const char *fusedSpelling(char16_t consonant, char16_t sign)
{
    if (consonant == u'र' && sign == u'\u0941') return "#";
    if (consonant == u'र' && sign == u'\u0942') return ":";
    if (consonant == u'क' && sign == u'\u0943') return "\x97";
    if (consonant == u'द' && sign == u'\u0943') return "\x96";
    if (consonant == u'ह' && sign == u'\u0943') return "\xE2";
    return nullptr;
}

const char *otherSpelling(char16_t c)
{
    if (c >= u'१' && c <= u'९') {
        static const char *digits[] = {"\x83", "\x84", "\x85", "\x86", "\x87",
                                       "\x88", "\x89", "\x8A", "\x8B"};
        return digits[c - u'१'];
    }
    switch (c) {
    case u'०': return "\xE5";
    case u'।': return "A";
    case u'॥': return "AA";
    case u'.': return "-";
    case u',': return "]";
    case u'?': return "\\";
    case u';': return "(";
    case u':': return "%";
    case u'-': case u'\u2013': case u'\u2014': return "&";
    case u'/': return "@";
    case u'+': return "$";
    case u'=': return "\xBE";
    case u'(': return "\xBC";
    case u')': return "\xBD";
    case u'{': return "\xBF";
    case u'}': return "\xC0";
    case u'\u2018': return "^";
    case u'\u2019': case u'\'': return "*";
    case u'\u201C': return "\xDF";
    case u'\u201D': case u'"': return "\xDE";
    case u'ऽ': return "\xB7";
    case u'॰': return "\xF1";
    case u'\u00F7': return "\xBB";
    case u'\u2022': return "\xDB";
    default: return nullptr;
    }
}

struct Letter {
    char16_t letter;
    bool nukta;
};

QString fullSpelling(const Letter &l)
{
    const ConsonantSpelling &s = kConsonants[l.letter - 0x0915];
    if (!l.nukta)
        return kd(s.full);
    // In letters built from half form + stem the dot sits between the two.
    const QByteArray full(s.full);
    if (s.half && full.size() == 2 && full.endsWith('k') && full.startsWith(s.half))
        return kd(s.half) + u'+' + u'k';
    return kd(s.full) + u'+';
}

QString halfSpelling(const Letter &l)
{
    const ConsonantSpelling &s = kConsonants[l.letter - 0x0915];
    if (!s.half)
        return fullSpelling(l) + u'~';
    return kd(s.half) + (l.nukta ? QStringLiteral("+") : QString());
}

QString clusterSpelling(const std::vector<Letter> &cluster, bool dead)
{
    QString out;
    const QString deadMark = dead ? QStringLiteral("~") : QString();
    const size_t n = cluster.size();
    size_t k = 0;
    while (k < n) {
        const Letter &a = cluster[k];
        if (k + 1 == n) {
            out += fullSpelling(a) + deadMark;
            break;
        }
        const Letter &b = cluster[k + 1];
        const bool pairEnds = k + 2 == n;
        if (!a.nukta && !b.nukta) {
            if (const Ligature *lig = findLigature(a.letter, b.letter)) {
                if (pairEnds) {
                    out += kd(lig->full) + deadMark;
                    break;
                }
                if (lig->half) {
                    out += kd(lig->half);
                    k += 2;
                    continue;
                }
            }
        }
        if (pairEnds && b.letter == kRa && !b.nukta) {
            out += fullSpelling(a) + (isStemless(a.letter) ? kd("\xAA") : QStringLiteral("z"))
                + deadMark;
            break;
        }
        if (pairEnds && b.letter == kYa && !b.nukta && a.letter != kRa && a.letter != u'द'
            && kConsonants[a.letter - 0x0915].half == nullptr) {
            out += fullSpelling(a) + kd("\xEE") + deadMark;
            break;
        }
        out += halfSpelling(a);
        ++k;
    }
    return out;
}

class Speller {
public:
    explicit Speller(const QString &text) : s(text) {}

    QString run()
    {
        while (i < s.size()) {
            const char16_t c = at(i);
            if (isConsonant(c))
                consonantSyllable();
            else if (isIndependentVowel(c))
                vowelSyllable();
            else
                other(c);
        }
        return out;
    }

private:
    char16_t at(qsizetype k) const { return k < s.size() ? s.at(k).unicode() : 0; }

    void consonantSyllable()
    {
        bool reph = false;
        if (at(i) == kRa && at(i + 1) == kVirama && isConsonant(at(i + 2))) {
            reph = true;
            i += 2;
        }
        std::vector<Letter> cluster;
        for (;;) {
            Letter l{at(i++), false};
            if (at(i) == kNukta) {
                l.nukta = true;
                ++i;
            }
            cluster.push_back(l);
            if (at(i) == kVirama && isConsonant(at(i + 1))) {
                ++i;
                continue;
            }
            break;
        }
        bool dead = false;
        if (at(i) == kVirama) {
            dead = true;
            ++i;
        }
        QString signs;
        while (isVowelSign(at(i)))
            signs += QChar(at(i++));

        QString spelled;
        qsizetype firstOtherSign = 0;
        if (!signs.isEmpty() && signs.at(0) == QChar(kShortI)) {
            spelled += u'f';
            firstOtherSign = 1;
        }
        const char *fused = nullptr;
        if (cluster.size() == 1 && !cluster[0].nukta && !dead && !signs.isEmpty())
            fused = fusedSpelling(cluster[0].letter, signs.at(0).unicode());
        if (fused) {
            spelled += kd(fused);
            firstOtherSign = 1;
        } else {
            spelled += clusterSpelling(cluster, dead);
        }
        for (qsizetype k = firstOtherSign; k < signs.size(); ++k)
            spelled += signSpelling(signs.at(k).unicode());
        if (reph)
            spelled += u'Z';
        out += spelled;
        modifiers();
    }

    void vowelSyllable()
    {
        const char16_t c = at(i++);
        const char *spelling = independentVowelSpelling(c);
        out += spelling ? kd(spelling) : QString(QChar(c));
        modifiers();
    }

    void modifiers()
    {
        while (isModifier(at(i)))
            out += kd(modifierSpelling(at(i++)));
    }

    static QString signSpelling(char16_t c)
    {
        const char *spelling = vowelSignSpelling(c);
        return spelling ? kd(spelling) : QString(QChar(c));
    }

    void other(char16_t c)
    {
        ++i;
        if (isVowelSign(c)) {
            out += signSpelling(c);
        } else if (isModifier(c)) {
            out += kd(modifierSpelling(c));
        } else if (c == kVirama) {
            out += u'~';
        } else if (c == kNukta) {
            out += u'+';
        } else if (const char *spelling = otherSpelling(c)) {
            out += kd(spelling);
        } else if (c == 0x00A0) {
            out += QChar(0x00A0);
        } else {
            out += QChar(c);
        }
    }

    const QString s;
    qsizetype i = 0;
    QString out;
};

} // namespace

QString UnicodeToKrutiDev(const QString &unicode)
{
    QString text = NormalizedDevanagari(unicode, QString::NormalizationForm_D);
    text.remove(QChar(0x200C));
    text.remove(QChar(0x200D));
    return Speller(text).run();
}

QString NormalizedDevanagari(const QString &text, QString::NormalizationForm form)
{
    auto devanagari = [](QChar ch) { return ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F; };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        const bool inRun = devanagari(text.at(i));
        while (j < text.size() && devanagari(text.at(j)) == inRun)
            ++j;
        const QString run = text.mid(i, j - i);
        out += inRun ? run.normalized(form) : run;
        i = j;
    }
    return out;
}

bool ContainsDevanagari(const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F)
            return true;
    }
    return false;
}
