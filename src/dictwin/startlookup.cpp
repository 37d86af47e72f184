// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/startlookup.h"

#include "dictwin/dictprofile.h"
#include "input/krutidevconvert.h"
#include "input/unicodepaste.h"
#include "shell/commandline.h"

namespace nivra {

Lookup lookupFor(const QStringList &words)
{
    const QString text = lookupText(words);
    if (text.isEmpty())
        return {};
    if (ContainsDevanagari(text))
        return {hindiToEnglishProfile().name, UnicodePaste::textForHindiBox(text).trimmed()};
    const DictProfile &english = englishToHindiProfile();
    return {english.name, english.lowerCaseSearch ? text.toLower() : text};
}

} // namespace nivra
