// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace nivra {

// What the program was asked to do by its arguments. Read before anything
// touches the display, so that help, the version and a wrong option are
// answered where there is none.
struct CommandLine
{
    enum Action {
        Run,     // start the dictionary (on `word`, when there is one)
        Help,    // print usageText() and end
        Version, // print the version and end
        Wrong,   // print `problem` and the usage on standard error, end with 2
    };
    Action action = Run;
    QString word;    // the words to look up as one search; may be empty
    QString problem; // what was wrong, for Wrong
};

// Reads the arguments after the program's name. The first of help, version
// or an unknown option decides; "--" ends the options, so that a word may
// begin with "-". Qt's own options (-platform, -style, -display ...) and
// their values are left for Qt and are not words.
CommandLine parseCommandLine(const QStringList &arguments);

// The text of --help.
QString usageText();

// The longest search a word from outside can be, in characters.
constexpr qsizetype kMaxLookupLength = 1000;

// Words from outside (the command line, a later copy) as one search: blanks
// and line breaks become single blanks between them, other control
// characters are dropped, and it is cut to kMaxLookupLength characters.
QString lookupText(const QStringList &words);

} // namespace nivra
