// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/textmatch.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace nivra {

double LeadingNumber(const QString& text)
{
    std::string digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        digits += static_cast<char>(text[i++].unicode());
    bool any = false;
    while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
        digits += static_cast<char>(text[i++].unicode());
        any = true;
    }
    if (i < n && text[i] == u'.') {
        digits += '.';
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            digits += static_cast<char>(text[i++].unicode());
            any = true;
        }
    }
    if (!any)
        return 0.0;
    if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (text[j] == u'-' || text[j] == u'+')
            exponent += static_cast<char>(text[j++].unicode());
        bool expDigits = false;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            exponent += static_cast<char>(text[j++].unicode());
            expDigits = true;
        }
        if (expDigits)
            digits += exponent;
    }
    return std::strtod(digits.c_str(), nullptr);
}

namespace {

struct PatternToken {
    enum Kind { Literal, AnyChar, Digit, Class, Star } kind;
    QChar ch;
    QString set; // pairs of (from, to) for a class
    bool negate = false;

    bool Matches(QChar c) const
    {
        switch (kind) {
        case Literal:
            return c == ch;
        case AnyChar:
            return true;
        case Digit:
            return c.unicode() >= '0' && c.unicode() <= '9';
        case Class: {
            bool in = false;
            for (qsizetype k = 0; k + 1 < set.size(); k += 2) {
                if (c >= set[k] && c <= set[k + 1]) {
                    in = true;
                    break;
                }
            }
            return in != negate;
        }
        case Star:
            return false;
        }
        return false;
    }
};

std::vector<PatternToken> Tokenize(const QString& pattern)
{
    std::vector<PatternToken> tokens;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (tokens.empty() || tokens.back().kind != PatternToken::Star)
                tokens.push_back({PatternToken::Star, c, {}, false});
        } else if (c == u'?') {
            tokens.push_back({PatternToken::AnyChar, c, {}, false});
        } else if (c == u'#') {
            tokens.push_back({PatternToken::Digit, c, {}, false});
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            PatternToken t{PatternToken::Class, c, {}, false};
            qsizetype k = i + 1;
            if (k < close && pattern[k] == u'!') {
                t.negate = true;
                ++k;
            }
            for (; k < close; ++k) {
                QChar from = pattern[k];
                QChar to = from;
                if (k + 2 < close && pattern[k + 1] == u'-') {
                    to = pattern[k + 2];
                    k += 2;
                }
                t.set += from;
                t.set += to;
            }
            tokens.push_back(t);
            i = close;
        } else {
            tokens.push_back({PatternToken::Literal, c, {}, false});
        }
    }
    return tokens;
}

} // namespace

bool MatchesWildcard(const QString& text, const QString& pattern)
{
    const std::vector<PatternToken> tokens = Tokenize(pattern);
    const size_t nt = tokens.size();
    const qsizetype ns = text.size();
    size_t ti = 0;
    qsizetype si = 0;
    // Greedy matching with one backtrack point per star: every other token
    // consumes exactly one character.
    size_t starToken = SIZE_MAX;
    qsizetype starText = 0;
    while (si < ns) {
        if (ti < nt && tokens[ti].kind == PatternToken::Star) {
            starToken = ti++;
            starText = si;
        } else if (ti < nt && tokens[ti].Matches(text[si])) {
            ++ti;
            ++si;
        } else if (starToken != SIZE_MAX) {
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    while (ti < nt && tokens[ti].kind == PatternToken::Star)
        ++ti;
    return ti == nt;
}

} // namespace nivra
