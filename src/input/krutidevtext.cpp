// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevtext.h"

namespace {

// Windows-1252 for bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which travel as the C1 control character of the same value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

namespace KrutiDevText {

QChar charForCode(quint8 code)
{
    if (code >= 0x80 && code <= 0x9F && kHighControls[code - 0x80] != 0)
        return QChar(kHighControls[code - 0x80]);
    return QChar(code);
}

int codeForChar(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || u >= 0xA0) {
        if (u <= 0xFF)
            return u;
    } else {
        // U+0080..U+009F: only the five undefined bytes carry themselves.
        return kHighControls[u - 0x80] == 0 ? int(u) : -1;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return -1;
}

bool isKrutiDevChar(QChar ch)
{
    return codeForChar(ch) >= 0;
}

qsizetype firstForeignChar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isKrutiDevChar(text.at(i)))
            return i;
    }
    return -1;
}

QString fromBytes(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(charForCode(quint8(b)));
    return text;
}

QByteArray toBytes(const QString &text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool allHeld = true;
    for (QChar ch : text) {
        const int code = codeForChar(ch);
        if (code < 0) {
            allHeld = false;
            bytes.append('?');
        } else {
            bytes.append(char(code));
        }
    }
    if (ok)
        *ok = allHeld;
    return bytes;
}

} // namespace KrutiDevText
