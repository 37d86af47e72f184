// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words typed into the windows, taken from the store itself.

#include <string>
#include <vector>

namespace screenbench {

// The English headwords of the store in `storeFolder` (the folder that holds
// Divev.mdb), in the order the English-to-Hindi window lists them. Read
// with the program's own store layer and its default password, as the
// program started with a settings folder of its own reads them.
std::vector<std::string> englishHeadwords(const std::string &storeFolder);

// `count` different prefixes of `letters` lower-case letters, taken from
// headwords of at least that many letters spread evenly through their
// alphabetical order. Fewer when the headwords do not give so many.
std::vector<std::string> spreadPrefixes(const std::vector<std::string> &headwords, int count, int letters);

} // namespace screenbench
