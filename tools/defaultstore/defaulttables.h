// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictdreader.h"

#include <QList>
#include <QString>

// One row of a dictionary table, without its serial number: the row at list
// position k gets serial number k + 1.
struct WordPair {
    QString headword;
    QString translation;
};

// The contents of the default word store, in serial-number order. Hindi text
// is Kruti Dev text (font codes as Windows-1252 characters).
struct DefaultTables {
    // Dicteng: English headword in lower case, its Hindi terms.
    QList<WordPair> englishToHindi;
    // dict: Hindi term, the English headwords it translates.
    QList<WordPair> hindiToEnglish;
};

// Builds both tables from English-Hindi dictd entries. English headwords
// that differ only in case or in how their words are joined are one row; a
// headword without any Hindi term keeps an empty translation. Hindi terms
// are the same term when their Kruti Dev spelling is the same; terms with a
// character Kruti Dev cannot hold are left out.
DefaultTables BuildDefaultTables(const QList<DictdEntry> &entries);

// The English headword as the English window lists and searches it.
QString EnglishHeadword(const QString &written);

// True when a orders before b in Hindi alphabetical order of their Unicode
// form (Unicode Devanagari is encoded in the order of the alphabet: vowels,
// then consonants, a letter before its vowel signs, the virama last).
bool HindiBefore(const QString &krutiA, const QString &krutiB);
