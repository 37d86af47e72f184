// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fonts the windows name, made to resolve on a machine that has none of them.
//
// Hindi text is stored and shown as Kruti Dev 010 codes; no free system ships
// that font, so the program carries a compatible one generated from Noto Sans
// Devanagari and lets "Kruti Dev 010" fall back to it. The other families the
// windows name are Windows fonts; each falls back to the closest free font.
// A font that is really installed always wins over its stand-in.

#include <QString>

namespace nivra {

// Family name of the Kruti Dev 010 compatible font in <program folder>/fonts.
inline constexpr char kLegacyHindiFamily[] = "Nivra Legacy Deva";

// Loads the machine's font configuration and the list of its fonts. Needs
// nothing of Qt, so it can run on a thread of its own from the first moment
// of the program, while the display connection is being set up; the font
// loading below then finds it done instead of spending milliseconds on it.
void loadFontConfiguration();

// Loads the fonts in <program folder>/fonts and registers the stand-ins.
// The program folder is the executable's, unless NIVRA_PROGRAM_DIR names
// another. Call once, after the QGuiApplication exists.
void installApplicationFonts();

// The family to ask Qt for where the windows name `family`: the family itself
// when it is installed, otherwise its first installed stand-in (the same font
// the substitution would end on). Asking for an installed family directly
// spares Qt, for every family it cannot find, a sort of all the machine's
// fonts for fallbacks, which costs milliseconds at start-up. Families the
// program knows no stand-in for come back unchanged. GUI thread only.
QString installedFamily(const QString &family);

}  // namespace nivra
