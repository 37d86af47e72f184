// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Kruti Dev text is a string of 8-bit font codes. Inside a QString each code
// travels as the Windows-1252 character of its byte (code 151 as U+2014), so
// that codes below 128 are plain ASCII and the text can be shown, typed and
// compared like any other string. These are the only places where text
// crosses between that form and raw bytes.
namespace KrutiDevText {

// The character that carries a byte. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) travel as U+0081 ... U+009D.
QChar charForCode(quint8 code);

// The byte a character carries, or -1 when the character is not one of the
// 256 that carry a byte (Devanagari, CJK, U+0100 and up apart from the
// Windows-1252 punctuation).
int codeForChar(QChar ch);

bool isKrutiDevChar(QChar ch);

// Index of the first character that cannot be held as a byte, or -1.
qsizetype firstForeignChar(const QString &text);

QString fromBytes(const QByteArray &bytes);

// Characters that carry no byte become '?' and make *ok false.
QByteArray toBytes(const QString &text, bool *ok = nullptr);

} // namespace KrutiDevText
