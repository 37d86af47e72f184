// SPDX-License-Identifier: GPL-3.0-or-later
// Kruti Dev -> Unicode: aliases first, then tokens by longest match, then
// syllables, because the short-i sign and the reph are typed on the wrong
// side of the cluster they belong to.

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr char16_t kVirama = u'\u094D';
constexpr char16_t kNukta = u'\u093C';
const QString kViramaStr = QStringLiteral("\u094D");

enum class Kind {
    Copy,       // no reading: copied as it is
    Text,       // punctuation, digits, space: written as given, ends the syllable
    Vowel,      // independent vowel (+ modifier)
    Consonant,  // full letter or conjunct (+ vowel sign for the fused codes)
    Half,       // half form, ends in a virama
    PreBase,    // short-i sign typed before its cluster
    Stem,       // "k": completes a half form, else the AA-sign (or O/AU with s/S)
    Sign,       // vowel sign after the letter (+ modifier)
    Reph,       // reph typed after its syllable
    Nukta,
    RaPhala,
    YaPhala,
    Virama,
    Modifier,
};

struct Token {
    Kind kind = Kind::Copy;
    QString text;  // the letter, sign, vowel or punctuation
    QString extra; // a sign or modifier that comes with it
    bool reph = false;
    int length = 1; // codes consumed
};

Token tok(Kind kind, const char16_t *text = u"", const char16_t *extra = u"", bool reph = false)
{
    Token t;
    t.kind = kind;
    t.text = QString::fromUtf16(text);
    t.extra = QString::fromUtf16(extra);
    t.reph = reph;
    return t;
}

std::array<Token, 256> buildSingleCodes()
{
    std::array<Token, 256> t{};
    for (int c = 0; c < 256; ++c) {
        t[c].kind = Kind::Copy;
    }
    auto set = [&](int code, Token token) { t[code] = token; };
    const auto C = Kind::Consonant, H = Kind::Half, X = Kind::Text, M = Kind::Sign;

    set(' ', tok(X, u" "));
    set('!', tok(X, u"!"));
    set('"', tok(H, u"ष्"));
    set('#', tok(C, u"र", u"\u0941"));
    set('$', tok(X, u"+"));
    set('%', tok(Kind::Modifier, u"\u0903"));
    set('&', tok(X, u"-"));
    set('\'', tok(H, u"श्"));
    set('(', tok(X, u";"));
    set(')', tok(C, u"द्ध"));
    set('*', tok(X, u"\u2019"));
    set('+', tok(Kind::Nukta));
    set(',', tok(Kind::Vowel, u"ए"));
    set('-', tok(X, u"."));
    set('.', tok(H, u"ण्"));
    set('/', tok(H, u"ध्"));
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const char16_t s[2] = {d, 0};
        set(d, tok(X, s));
    }
    set(':', tok(C, u"र", u"\u0942"));
    set(';', tok(C, u"य"));
    set('<', tok(C, u"ढ"));
    set('=', tok(C, u"त्र"));
    set('>', tok(C, u"झ"));
    set('?', tok(H, u"घ्"));
    set('@', tok(X, u"/"));
    set('A', tok(X, u"।"));
    set('B', tok(C, u"ठ"));
    set('C', tok(H, u"ब्"));
    set('D', tok(H, u"क्"));
    set('E', tok(H, u"म्"));
    set('F', tok(H, u"थ्"));
    set('G', tok(C, u"ळ"));
    set('H', tok(H, u"भ्"));
    set('I', tok(H, u"प्"));
    set('J', tok(C, u"श्र"));
    set('K', tok(C, u"ज्ञ"));
    set('L', tok(H, u"स्"));
    set('M', tok(C, u"ड"));
    set('N', tok(C, u"छ"));
    set('O', tok(H, u"व्"));
    set('P', tok(H, u"च्"));
    set('Q', tok(C, u"फ"));
    set('R', tok(H, u"त्"));
    set('S', tok(M, u"\u0948"));
    set('T', tok(H, u"ज्"));
    set('U', tok(H, u"न्"));
    set('V', tok(C, u"ट"));
    set('W', tok(M, u"\u0945"));
    set('X', tok(H, u"ग्"));
    set('Y', tok(H, u"ल्"));
    set('Z', tok(Kind::Reph));
    set('[', tok(H, u"ख्"));
    set('\\', tok(X, u"?"));
    set(']', tok(X, u","));
    set('^', tok(X, u"\u2018"));
    set('_', tok(Kind::Vowel, u"ऋ"));
    set('`', tok(M, u"\u0943"));
    set('a', tok(Kind::Modifier, u"\u0902"));
    set('b', tok(Kind::Vowel, u"इ"));
    set('c', tok(C, u"ब"));
    set('d', tok(C, u"क"));
    set('e', tok(C, u"म"));
    set('f', tok(Kind::PreBase));
    set('g', tok(C, u"ह"));
    set('h', tok(M, u"\u0940"));
    set('i', tok(C, u"प"));
    set('j', tok(C, u"र"));
    set('k', tok(Kind::Stem, u"\u093E"));
    set('l', tok(C, u"स"));
    set('m', tok(Kind::Vowel, u"उ"));
    set('n', tok(C, u"द"));
    set('o', tok(C, u"व"));
    set('p', tok(C, u"च"));
    set('q', tok(M, u"\u0941"));
    set('r', tok(C, u"त"));
    set('s', tok(M, u"\u0947"));
    set('t', tok(C, u"ज"));
    set('u', tok(C, u"न"));
    set('v', tok(Kind::Vowel, u"अ"));
    set('w', tok(M, u"\u0942"));
    set('x', tok(C, u"ग"));
    set('y', tok(C, u"ल"));
    set('z', tok(Kind::RaPhala));
    set('{', tok(H, u"क्ष्"));
    set('|', tok(C, u"द्य"));
    set('}', tok(C, u"द्व"));
    set('~', tok(Kind::Virama));

    set(130, tok(M, u"\u0949"));
    const char16_t *devDigits = u"१२३४५६७८९";
    for (int k = 0; k < 9; ++k) {
        const char16_t s[2] = {devDigits[k], 0};
        set(131 + k, tok(X, s));
    }
    set(150, tok(C, u"द", u"\u0943"));
    set(151, tok(C, u"क", u"\u0943"));
    set(152, tok(C, u"द्ग"));
    set(153, tok(H, u"न्न्"));
    set(155, tok(M, u"\u0948", u"\u0902"));
    set(160, tok(X, u"\u00A0"));
    set(161, tok(Kind::Modifier, u"\u0901"));
    set(163, tok(C, u"ख्र"));
    set(165, tok(C, u"ञ"));
    set(170, tok(Kind::RaPhala));
    set(171, tok(H, u"त्र्"));
    set(177, tok(Kind::Reph, u"", u"\u0902"));
    set(179, tok(C, u"ङ"));
    set(182, tok(H, u"फ्"));
    set(183, tok(X, u"ऽ"));
    set(184, tok(H, u"य्"));
    set(186, tok(H, u"ह्"));
    set(187, tok(X, u"\u00F7"));
    set(188, tok(X, u"("));
    set(189, tok(X, u")"));
    set(190, tok(X, u"="));
    set(191, tok(X, u"{"));
    set(192, tok(X, u"}"));
    set(197, tok(Kind::Vowel, u"ऊ"));
    set(198, tok(Kind::PreBase, u"", u"", true));
    set(199, tok(Kind::PreBase, u"", u"\u0902"));
    set(200, tok(M, u"\u0940", u"\u0902"));
    set(201, tok(Kind::PreBase, u"", u"\u0902", true));
    set(202, tok(Kind::Reph, u"\u0940"));
    set(216, tok(C, u"क्र"));
    set(217, tok(H, u"त्त्"));
    set(219, tok(X, u"\u2022"));
    set(221, tok(C, u"फ्र"));
    set(222, tok(X, u"\u201D"));
    set(223, tok(X, u"\u201C"));
    set(224, tok(C, u"ह्न"));
    set(225, tok(C, u"ह्य"));
    set(226, tok(C, u"ह", u"\u0943"));
    set(227, tok(C, u"ह्म"));
    set(229, tok(X, u"०"));
    set(230, tok(C, u"द्र"));
    set(231, tok(C, u"प्र"));
    set(233, tok(C, u"न्न"));
    set(234, tok(C, u"ट्ट"));
    set(235, tok(C, u"ट्ठ"));
    set(236, tok(C, u"ड्ड"));
    set(237, tok(C, u"द्द"));
    set(238, tok(Kind::YaPhala));
    set(239, tok(C, u"ड्ढ"));
    set(241, tok(X, u"\u0970"));
    set(243, tok(C, u"स्त्र"));
    set(244, tok(C, u"क्क"));
    set(247, tok(H, u"झ्"));
    set(249, tok(C, u"द्म"));
    return t;
}

const std::array<Token, 256> &singleCodes()
{
    static const std::array<Token, 256> table = buildSingleCodes();
    return table;
}

// Codes that draw the same glyph as another spelling, replaced before
// anything else so that every glyph has one spelling left.
const char *aliasFor(int code)
{
    switch (code) {
    case 140: return "\xE5";
    case 144: case 210: return "Hk";
    case 145: case 146: return "\"";
    case 147: case 148: case 220: return "'";
    case 149: return "\xB7";
    case 159: return "\xD9";
    case 162: return "s";
    case 168: case 174: return "ks";
    case 169: return "kS";
    case 175: return "\xC7";
    case 180: return "\xA5";
    case 193: return "\xE7";
    case 195: return "bZ";
    case 196: return "?k";
    case 203: case 232: return "/";
    case 204: return "\xED";
    case 205: return "\xEA";
    case 206: case 240: return "\xEB";
    case 207: return "\xEC";
    case 209: return "\x97";
    case 211: return "\xEE";
    case 212: return "\xEF";
    case 214: return "\xF7";
    case 228: return "\xD9k";
    case 245: return "\x9B";
    case 246: return "\x98";
    case 248: return "\xBF";
    default: return nullptr;
    }
}

// Character codes: the byte for characters that carry one, else the
// character offset past the byte range so it can only be copied.
constexpr int kForeign = 0x10000;

std::vector<int> codesWithAliasesReplaced(const QString &kruti)
{
    std::vector<int> codes;
    codes.reserve(kruti.size());
    for (QChar ch : kruti) {
        const int code = KrutiDevText::codeForChar(ch);
        if (code < 0) {
            codes.push_back(kForeign + ch.unicode());
        } else if (const char *alias = aliasFor(code)) {
            for (const char *p = alias; *p; ++p)
                codes.push_back(quint8(*p));
        } else {
            codes.push_back(code);
        }
    }
    return codes;
}

Token nextToken(const std::vector<int> &codes, size_t i)
{
    const int c = codes[i];
    const int c1 = i + 1 < codes.size() ? codes[i + 1] : -1;
    const int c2 = i + 2 < codes.size() ? codes[i + 2] : -1;
    auto longer = [](Token t, int length) {
        t.length = length;
        return t;
    };
    if (c >= kForeign) {
        Token t = tok(Kind::Copy);
        t.text = QChar(char16_t(c - kForeign));
        return t;
    }
    switch (c) {
    case 'v':
        if (c1 == 'k' && c2 == 's') return longer(tok(Kind::Vowel, u"ओ"), 3);
        if (c1 == 'k' && c2 == 'S') return longer(tok(Kind::Vowel, u"औ"), 3);
        if (c1 == 'k') return longer(tok(Kind::Vowel, u"आ"), 2);
        if (c1 == 130) return longer(tok(Kind::Vowel, u"ऑ"), 2);
        if (c1 == 'W') return longer(tok(Kind::Vowel, u"ऍ"), 2);
        break;
    case 'b':
        // Here the hook makes the long vowel; it is never a reph.
        if (c1 == 'Z') return longer(tok(Kind::Vowel, u"ई"), 2);
        if (c1 == 177) return longer(tok(Kind::Vowel, u"ई", u"\u0902"), 2);
        break;
    case ',':
        if (c1 == 's') return longer(tok(Kind::Vowel, u"ऐ"), 2);
        break;
    case 186:
        if (c1 == 'z') return longer(tok(Kind::Consonant, u"ह्र"), 2);
        break;
    case 'k':
        if (c1 == 's') return longer(tok(Kind::Stem, u"\u094B", u"\u0947"), 2);
        if (c1 == 'S') return longer(tok(Kind::Stem, u"\u094C", u"\u0948"), 2);
        break;
    case 'A':
        if (c1 == 'A') return longer(tok(Kind::Text, u"॥"), 2);
        break;
    default:
        break;
    }
    Token t = singleCodes()[c];
    if (t.kind == Kind::Copy)
        t.text = KrutiDevText::charForCode(quint8(c));
    return t;
}

struct Syllable {
    QString cluster; // consonants, or the independent vowel
    bool vowel = false;
    bool reph = false;
    bool shortI = false;
    QString signs;
    QString modifiers;

    bool awaitsLetter() const
    {
        return !vowel && cluster.endsWith(QChar(kVirama)) && signs.isEmpty();
    }

    QString written() const
    {
        QString out;
        if (reph)
            out += QStringLiteral("र्");
        out += cluster;
        if (shortI)
            out += QChar(0x093F);
        out += signs;
        QString visarga;
        for (QChar m : modifiers) {
            if (m.unicode() == 0x0903)
                visarga += m;
            else
                out += m;
        }
        return out + visarga;
    }
};

class Assembler {
public:
    QString run(const std::vector<int> &codes)
    {
        size_t i = 0;
        while (i < codes.size()) {
            const Token t = nextToken(codes, i);
            take(t);
            i += t.length;
        }
        endSyllable();
        dropPending();
        return out;
    }

private:
    void take(const Token &t)
    {
        switch (t.kind) {
        case Kind::Consonant:
            letter(t.text);
            completed();
            if (!t.extra.isEmpty())
                addSign(t.extra);
            break;
        case Kind::Half:
            letter(t.text);
            break;
        case Kind::PreBase:
            if (pending)
                dropPending();
            pending = true;
            pendingReph = t.reph;
            pendingModifiers = t.extra;
            break;
        case Kind::Stem:
            if (cur && cur->awaitsLetter()) {
                cur->cluster.chop(1);
                completed();
                if (!t.extra.isEmpty())
                    addSign(t.extra);
            } else {
                addSign(t.text);
            }
            break;
        case Kind::Sign:
            sign(t.text);
            if (!t.extra.isEmpty())
                addModifier(t.extra);
            break;
        case Kind::Reph:
            if (!t.text.isEmpty())
                sign(t.text);
            if (cur)
                cur->reph = true;
            else
                out += QStringLiteral("र्");
            if (!t.extra.isEmpty())
                addModifier(t.extra);
            break;
        case Kind::Nukta:
            nukta();
            break;
        case Kind::RaPhala:
            phala(QStringLiteral("र"));
            break;
        case Kind::YaPhala:
            phala(QStringLiteral("य"));
            break;
        case Kind::Virama:
            if (cur && !cur->vowel) {
                if (!cur->cluster.endsWith(QChar(kVirama)))
                    cur->cluster += QChar(kVirama);
            } else {
                loose(QString(QChar(kVirama)));
            }
            break;
        case Kind::Modifier:
            if (pending)
                pendingModifiers += t.text;
            else
                addModifier(t.text);
            break;
        case Kind::Vowel:
            endSyllable();
            dropPending();
            cur = Syllable{};
            cur->vowel = true;
            cur->cluster = t.text;
            cur->modifiers = t.extra;
            break;
        case Kind::Text:
        case Kind::Copy:
            endSyllable();
            dropPending();
            out += t.text;
            break;
        }
    }

    void letter(const QString &text)
    {
        if (cur && cur->awaitsLetter()) {
            cur->cluster += text;
            return;
        }
        endSyllable();
        cur = Syllable{};
        cur->cluster = text;
    }

    // The cluster no longer ends in a half form: a waiting short-i sign
    // (and what came with it) belongs to this syllable.
    void completed()
    {
        if (!pending || !cur)
            return;
        cur->shortI = true;
        cur->reph = cur->reph || pendingReph;
        for (QChar m : pendingModifiers)
            addModifier(QString(m));
        pending = false;
        pendingReph = false;
        pendingModifiers.clear();
    }

    // A vowel sign right after a half form is read as the full letter with
    // that sign, as the font draws it.
    void sign(const QString &text)
    {
        if (cur && cur->awaitsLetter()) {
            cur->cluster.chop(1);
            completed();
        }
        addSign(text);
    }

    void addSign(const QString &sign)
    {
        if (!cur) {
            out += sign;
            return;
        }
        if (!cur->signs.endsWith(sign))
            cur->signs += sign;
    }

    void addModifier(const QString &modifier)
    {
        if (!cur) {
            out += modifier;
            return;
        }
        if (!cur->modifiers.contains(modifier))
            cur->modifiers += modifier;
    }

    void nukta()
    {
        if (!cur || cur->vowel) {
            loose(QString(QChar(kNukta)));
            return;
        }
        // After the last letter, before a virama or a phala that follows it.
        for (qsizetype k = cur->cluster.size() - 1; k >= 0; --k) {
            const char16_t c = cur->cluster.at(k).unicode();
            if (c >= 0x0915 && c <= 0x0939) {
                const bool dotted = k + 1 < cur->cluster.size()
                    && cur->cluster.at(k + 1).unicode() == kNukta;
                if (!dotted)
                    cur->cluster.insert(k + 1, QChar(kNukta));
                return;
            }
        }
        cur->cluster += QChar(kNukta);
    }

    void phala(const QString &letterBelow)
    {
        if (!cur || cur->vowel) {
            loose(kViramaStr + letterBelow);
            return;
        }
        if (cur->cluster.endsWith(kViramaStr + letterBelow))
            return;
        if (cur->cluster.endsWith(QChar(kVirama)))
            cur->cluster += letterBelow;
        else
            cur->cluster += kViramaStr + letterBelow;
        completed();
    }

    // A mark with no letter to sit on is written where it was typed.
    void loose(const QString &mark)
    {
        endSyllable();
        out += mark;
    }

    void endSyllable()
    {
        if (cur)
            out += cur->written();
        cur.reset();
    }

    // A short-i sign with no cluster after it is written where it stands.
    void dropPending()
    {
        if (!pending)
            return;
        endSyllable();
        if (pendingReph)
            out += QStringLiteral("र्");
        out += QChar(0x093F) + pendingModifiers;
        pending = false;
        pendingReph = false;
        pendingModifiers.clear();
    }

    QString out;
    std::optional<Syllable> cur;
    bool pending = false;
    bool pendingReph = false;
    QString pendingModifiers;
};

} // namespace

QString KrutiDevToUnicode(const QString &kruti)
{
    return NormalizedDevanagari(Assembler().run(codesWithAliasesReplaced(kruti)),
                                QString::NormalizationForm_C);
}
