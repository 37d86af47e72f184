// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the Kruti Dev <-> Unicode converters. The bytes are taken as
// Kruti Dev font codes (each byte as its Windows-1252 character), as UTF-8
// and as raw UTF-16 Unicode text (which reaches lone surrogates and every
// other code unit), and as the recipe for a Hindi text that Kruti Dev can
// hold. Neither direction may crash, and:
//  - bytes survive the trip into Kruti Dev text and back;
//  - reading Kruti Dev gives only Devanagari, the few punctuation marks the
//    font draws, or characters copied from the input, its Devanagari NFC;
//  - writing Kruti Dev gives only font codes or characters of the input;
//  - Hindi text is written with font codes alone, and once it has been
//    through Unicode -> Kruti Dev -> Unicode, further round trips change
//    nothing. (Arbitrary text does not settle: a sign after a virama, a
//    mark with no letter or a run of ra-phalas read back shorter each time,
//    as the font draws them.)
#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// What reading Kruti Dev may produce besides Devanagari and input characters.
const QString &readPunctuation()
{
    static const QString marks =
        QStringLiteral(" !+-;.?/,()={}\u00A0\u00F7\u2018\u2019\u201C\u201D\u2022");
    return marks;
}

QString codesOf(const QString &text)
{
    QString out;
    for (QChar ch : text)
        out += QString::asprintf("%04X ", ch.unicode());
    return out;
}

[[noreturn]] void fail(const char *what, const QString &input, const QString &got)
{
    std::fprintf(stderr, "%s\n  input: %s\n  got:   %s\n", what, qPrintable(codesOf(input)),
                 qPrintable(codesOf(got)));
    std::abort();
}

bool isDevanagari(QChar ch)
{
    return ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F;
}

void checkRead(const QString &kruti)
{
    const QString unicode = KrutiDevToUnicode(kruti);
    for (QChar ch : unicode) {
        if (!isDevanagari(ch) && !kruti.contains(ch) && !readPunctuation().contains(ch))
            fail("reading Kruti Dev made up a character", kruti, unicode);
    }
    if (NormalizedDevanagari(unicode, QString::NormalizationForm_C) != unicode)
        fail("reading Kruti Dev gave Devanagari that is not NFC", kruti, unicode);
}

void checkWrite(const QString &unicode)
{
    const QString kruti = UnicodeToKrutiDev(unicode);
    const QString decomposed = NormalizedDevanagari(unicode, QString::NormalizationForm_D);
    for (QChar ch : kruti) {
        if (!KrutiDevText::isKrutiDevChar(ch) && !unicode.contains(ch) && !decomposed.contains(ch))
            fail("writing Kruti Dev made up a character", unicode, kruti);
    }
}

// Hindi text built from the bytes, of the letters and signs Kruti Dev has
// glyphs for: syllables of up to three consonants (with at most one ra: the
// font draws a doubled ra-phala as one), a vowel sign, a nasal or visarga or
// a closing virama; independent vowels; digits, dandas and spaces.
QString hindiText(const uint8_t *data, size_t size)
{
    static const char16_t vowels[] = {0x0905, 0x0906, 0x0907, 0x0908, 0x0909, 0x090A, 0x090B,
                                      0x090D, 0x090F, 0x0910, 0x0911, 0x0913, 0x0914};
    static const char16_t signs[] = {0x093E, 0x093F, 0x0940, 0x0941, 0x0942, 0x0943,
                                     0x0945, 0x0947, 0x0948, 0x0949, 0x094B, 0x094C};
    static const char16_t nuktaBases[] = {0x0915, 0x0916, 0x0917, 0x091C,
                                          0x0921, 0x0922, 0x092B, 0x092F};
    static const char16_t others[] = {0x0020, 0x0020, 0x0964, 0x0965, 0x093D, 0x0970};
    QString out;
    size_t at = 0;
    const auto next = [&]() -> unsigned { return at < size ? data[at++] : 0; };
    while (at < size) {
        const unsigned kind = next() % 8;
        if (kind < 5) {
            bool ra = false;
            for (unsigned i = 0, n = 1 + next() % 3; i < n; ++i) {
                if (i > 0)
                    out += QChar(0x094D);
                // 37 consonants, the 8 precomposed nukta letters, or a
                // consonant with a separate nukta.
                const unsigned pick = next() % 53;
                char16_t c = pick < 37 ? char16_t(0x0915 + pick)
                           : pick < 45 ? char16_t(0x0958 + pick - 37)
                                       : nuktaBases[pick - 45];
                if (c == 0x0930 && ra)
                    c = 0x0932;
                ra = ra || c == 0x0930;
                out += QChar(c);
                if (pick >= 45)
                    out += QChar(0x093C);
            }
            const unsigned sign = next() % 16;
            if (sign < std::size(signs))
                out += QChar(signs[sign]);
            const unsigned mark = next() % 8;
            if (mark < 3)
                out += QChar(char16_t(0x0901 + mark));
            else if (mark == 7 && sign >= std::size(signs))
                out += QChar(0x094D);
        } else if (kind == 5) {
            out += QChar(vowels[next() % std::size(vowels)]);
            const unsigned mark = next() % 8;
            if (mark < 3)
                out += QChar(char16_t(0x0901 + mark));
        } else if (kind == 6) {
            out += QChar(others[next() % std::size(others)]);
        } else {
            out += QChar(char16_t(0x0966 + next() % 10));
        }
    }
    return out;
}

void checkHindi(const QString &hindi)
{
    const QString kruti = UnicodeToKrutiDev(hindi);
    if (KrutiDevText::firstForeignChar(kruti) >= 0)
        fail("Hindi text was not written with font codes alone", hindi, kruti);
    const QString once = KrutiDevToUnicode(kruti);
    const QString twice = KrutiDevToUnicode(UnicodeToKrutiDev(once));
    if (twice != once)
        fail("a second round trip changed the text", once, twice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // As Kruti Dev font codes.
    const QString kruti = KrutiDevText::fromBytes(bytes);
    bool held = false;
    if (KrutiDevText::toBytes(kruti, &held) != bytes || !held)
        fail("bytes did not survive Kruti Dev text", kruti, kruti);
    checkRead(kruti);

    // As Unicode text, UTF-8 and raw UTF-16.
    const QString utf8 = QString::fromUtf8(bytes);
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * sizeof(QChar));
    for (const QString &unicode : {utf8, utf16}) {
        checkWrite(unicode);
        checkRead(unicode);
    }

    checkHindi(hindiText(data, size));
    return 0;
}
