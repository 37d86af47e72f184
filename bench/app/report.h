// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The samples of a run, their medians in a Markdown table, and every
// sample as CSV.

#include "launcher.h"

#include <ostream>
#include <string>
#include <vector>

namespace screenbench {

// One start of one contender. Times in ms from just before the fork; -1
// when not seen.
struct StartSample {
    int round = 0;
    std::string contender;
    double mappedMs = -1;
    double firstDamageMs = -1;
    double settledMs = -1;
    long rss3sKb = -1;            // VmRSS 3 s after the start
    double switchMappedMs = -1;   // from the switching key (Ctrl+E) to the typing window's map
    double switchSettledMs = -1;  // ... to its last damage before the quiet
    bool typingFocus = false;     // the search field was seen to have the focus
    Memory afterWords;            // after the first pass's first N words
};

// One key press. Times in ms from the press; -1 when the window did not
// change before the next press (for a word's last key: before the quiet).
struct KeySample {
    int round = 0;
    std::string contender;
    int paceMs = 0;
    int word = 0;
    int key = 0;
    char character = 0;
    double firstMs = -1;
    double lastMs = -1;
    int events = 0; // damage rectangles counted
};

struct StoreRun {
    std::string storeFolder;
    std::string wordsNote; // where the typed prefixes came from
    int headwordCount = 0; // English headwords listed
    int memoryAfterWords = 0;
    std::vector<std::string> contenders;
    std::vector<int> paces;
    std::vector<StartSample> starts;
    std::vector<KeySample> keys;
};

// The Markdown table of one store: one column per contender.
void writeTable(std::ostream &out, const StoreRun &run);
// Every sample of the run as CSV rows; `header` adds the column names.
void writeRaw(std::ostream &out, const StoreRun &run, bool header);

} // namespace screenbench
