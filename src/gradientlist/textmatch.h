// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra {

// Leading number of a text as the numeric sort sees it: optional blanks,
// sign, digits, decimal part and exponent; 0 when there is none.
double LeadingNumber(const QString& text);

// Wildcard match of a whole text: * any run (also none), ? any character,
// # any digit, [list] / [!list] any (not) listed character with ranges a-z;
// everything else matches itself.
bool MatchesWildcard(const QString& text, const QString& pattern);

} // namespace nivra
