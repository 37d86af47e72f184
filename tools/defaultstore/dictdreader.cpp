// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictdreader.h"

#include <QRegularExpression>

namespace {

// dictd writes offsets and lengths as base-64 numbers, most significant
// digit first.
bool decodeNumber(const QByteArray &digits, qint64 *value)
{
    static const QByteArray alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    qint64 n = 0;
    for (char c : digits) {
        const int d = alphabet.indexOf(c);
        if (d < 0)
            return false;
        n = n * 64 + d;
    }
    *value = n;
    return true;
}

bool isMetadata(const QByteArray &headword)
{
    return headword.startsWith("00database") || headword.startsWith("00-database");
}

} // namespace

DictdEntry DictdReader::parseEntry(const QString &text)
{
    DictdEntry entry;
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return entry;

    // "word /ipa/ <POS>": both the IPA and the part of speech may be absent,
    // and the headword itself may hold a slash ("flesh/side").
    static const QRegularExpression pos(QStringLiteral("\\s*<[^<>]*>\\s*$"));
    static const QRegularExpression ipa(QStringLiteral("\\s+/[^/]*/\\s*$"));
    QString head = lines.first();
    head.remove(pos);
    head.remove(ipa);
    entry.headword = head.trimmed();

    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s*(.*)$"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Examples are indented; a stray quote line is the tail of one.
        if (line.trimmed().isEmpty() || line.at(0).isSpace() || line.startsWith(QLatin1Char('"')))
            continue;
        const QRegularExpressionMatch m = numbered.match(line);
        entry.senses.append((m.hasMatch() ? m.captured(1) : line).trimmed());
    }
    return entry;
}

bool DictdReader::read(const QByteArray &index, const QByteArray &data, QList<DictdEntry> *entries,
                       QString *error)
{
    entries->clear();
    const QList<QByteArray> lines = index.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &line = lines.at(n);
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        qint64 offset = 0;
        qint64 length = 0;
        if (fields.size() != 3 || !decodeNumber(fields.at(1), &offset)
            || !decodeNumber(fields.at(2).trimmed(), &length)) {
            *error = QStringLiteral("index line %1 is not \"headword<TAB>offset<TAB>length\"").arg(n + 1);
            return false;
        }
        if (offset + length > data.size()) {
            *error = QStringLiteral("index line %1 points past the end of the data").arg(n + 1);
            return false;
        }
        if (isMetadata(fields.at(0)))
            continue;
        entries->append(parseEntry(QString::fromUtf8(data.mid(offset, length))));
    }
    return true;
}
