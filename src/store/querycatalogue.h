// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

namespace nivra::store {

// A query as a window runs it: the text, the values bound to its '?'
// parameters, and the table that a writable query writes back to.
struct Query
{
    QString text;
    QVariantList parameters;
    QString table;
    // Set when a typed serial number is not a whole number: such text never
    // reaches the engine, and the query simply finds no row.
    bool findsNothing = false;
};

// Every query text one dictionary window runs, exactly as the program has
// always spelled them (the engine matches names without regard to case).
// Where a serial number used to be appended to the text, the text ends in a
// bound parameter instead.
struct TableQueries
{
    QString table;            // the table the window reads and writes
    QString serialTableName;  // the table name NextSerialNumber is called with
    QString serialField;      // the serial-number column
    QString listHeadwords;    // every headword in serial order
    QString firstTranslation; // the translation of word 1
    QString rowBySerial;      // the whole row of one serial number
    QString headwordBySerial; // the headword of one serial number
    QString allRows;          // the whole table, for appending a pair
    QString lastHeadword;     // the headword with the largest serial number
    QString largestSerial;    // the largest serial number
    QString headwordsBetween; // the headwords of serial numbers from ? to ?, in order
};

const TableQueries &hindiToEnglishQueries(); // table dict
const TableQueries &englishToHindiQueries(); // table Dicteng

// A query without parameters.
Query plainQuery(const TableQueries &table, const QString &text);
// A query whose one parameter is the serial number n.
Query serialQuery(const TableQueries &table, const QString &text, qint64 n);
// A query whose two parameters are the serial numbers from and to.
Query serialRangeQuery(const TableQueries &table, const QString &text, qint64 from, qint64 to);
// A query whose one parameter is the serial number typed in a box. Text that
// is not a whole number (surrounding blanks allowed) finds no row.
Query serialQueryFromText(const TableQueries &table, const QString &text, const QString &boxText);

// The whole number in a box's text, if that is all the text holds.
bool wholeNumber(const QString &text, qint64 *value);

} // namespace nivra::store
