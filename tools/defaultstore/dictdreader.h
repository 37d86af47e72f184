// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a dictd dictionary in the FreeDict layout: a headword line
// ("word /ipa/ <POS>"), then numbered senses ("1. text"), each optionally
// followed by indented example sentences in double quotes.
struct DictdEntry {
    QString headword;   // as written on the headword line, without IPA and POS
    QStringList senses; // sense texts in order, numbering removed, may be empty
};

// Reads a dictd index ("headword<TAB>offset<TAB>length", numbers in the
// dictd base-64 alphabet) and the uncompressed data it points into.
// Metadata entries (00database..., 00-database-...) are skipped; entries
// are returned in index order, duplicates included.
class DictdReader {
public:
    // False (with a reason) when the index is malformed or points outside
    // the data.
    static bool read(const QByteArray &index, const QByteArray &data, QList<DictdEntry> *entries,
                     QString *error);

    static DictdEntry parseEntry(const QString &text);
};
