// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One Hindi term of a FreeDict sense, in Unicode.
struct SenseTerm {
    QString headword; // the term itself, as a Hindi headword
    QString shown;    // the term with its qualifiers, as a translation shows it
};

// Splits a sense ("छोड़~देना, त्यागना{पूरी~तरह}") into its terms. "~" and "_"
// join the words of one expression; commas separate alternatives; text in
// braces, brackets or parentheses qualifies the term it stands in (shown in
// parentheses, never part of the headword). Latin words, stray quotes and
// question marks are data noise and dropped; a term without a Devanagari
// letter is no term.
QList<SenseTerm> SenseTerms(const QString &sense);
