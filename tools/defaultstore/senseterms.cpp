// SPDX-License-Identifier: GPL-3.0-or-later
#include "senseterms.h"

#include <QRegularExpression>

namespace {

bool isOpener(QChar c)
{
    return c == QLatin1Char('{') || c == QLatin1Char('[') || c == QLatin1Char('(');
}

bool isCloser(QChar c)
{
    return c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char(')');
}

bool hasDevanagariLetter(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0905 && u <= 0x0939) || (u >= 0x0958 && u <= 0x095F))
            return true;
    }
    return false;
}

// Removes the noise a term picked up in the data and tidies its spacing.
QString cleaned(QString text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    static const QRegularExpression noise(QStringLiteral("[?'\"\\x{2018}\\x{2019}\\x{201C}\\x{201D}]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    static const QRegularExpression edges(QStringLiteral("^[\\s.!*;/-]+|[\\s.!*;/-]+$"));
    // A lone digit in front is a sense number that slipped into the text
    // ("3 प्रसन्नता", "0पौंड"); longer numbers are meant ("31 अक्तूबर").
    static const QRegularExpression strayNumber(
        QStringLiteral("^\\s*[0-9\\x{0966}-\\x{096F}](?![0-9\\x{0966}-\\x{096F}])\\s*"));
    text.remove(strayNumber);
    text.replace(latin, QStringLiteral(" "));
    text.replace(noise, QStringLiteral(" "));
    text.replace(spaces, QStringLiteral(" "));
    text.remove(edges);
    return text.trimmed();
}

struct Piece {
    QString main;
    QStringList qualifiers;
};

// Splits at top-level commas, taking bracketed text out as qualifiers. An
// unclosed bracket runs to the end; any closer ends any opener, because the
// data mixes them ("{संगीत~संबंधी)संगत").
QList<Piece> pieces(const QString &sense)
{
    QList<Piece> out(1);
    QString qualifier;
    bool inside = false;
    for (QChar c : sense) {
        if (inside) {
            if (isCloser(c)) {
                out.last().qualifiers.append(qualifier);
                qualifier.clear();
                inside = false;
            } else {
                qualifier += c;
            }
        } else if (isOpener(c)) {
            inside = true;
        } else if (c == QLatin1Char(',')) {
            out.append(Piece{});
        } else if (!isCloser(c)) {
            out.last().main += c;
        }
    }
    if (inside)
        out.last().qualifiers.append(qualifier);
    return out;
}

} // namespace

QList<SenseTerm> SenseTerms(const QString &sense)
{
    QString joined = sense;
    joined.replace(QLatin1Char('~'), QLatin1Char(' '));
    joined.replace(QLatin1Char('_'), QLatin1Char(' '));

    QList<SenseTerm> terms;
    for (const Piece &piece : pieces(joined)) {
        const QString main = cleaned(piece.main);
        if (!hasDevanagariLetter(main))
            continue;
        SenseTerm term{main, main};
        for (const QString &q : piece.qualifiers) {
            const QString qualifier = cleaned(q);
            if (hasDevanagariLetter(qualifier))
                term.shown += QStringLiteral(" (") + qualifier + QLatin1Char(')');
        }
        terms.append(term);
    }
    return terms;
}
