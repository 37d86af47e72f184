// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace nivra {

// Which dictionary window words from outside (the command line, or a later
// copy of the program) open, and what its search box then holds.
struct Lookup
{
    QString window;     // "frmdict" or "frmengdict"; empty: no word
    QString searchText; // the search box's text, as the window searches
    bool isEmpty() const { return window.isEmpty(); }
};

// The words are first made one search as lookupText() makes it
// (shell/commandline.h); nothing left of them means no lookup. A search with
// Devanagari letters is Hindi: the Hindi-to-English window searches its
// Kruti Dev spelling, converted as a pasted word is (a Latin letter among
// them is kept as the font code it is). Any other is English, lower-cased
// as the English-to-Hindi window searches.
Lookup lookupFor(const QStringList &words);

} // namespace nivra
