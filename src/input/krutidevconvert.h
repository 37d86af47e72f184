// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Conversion between Kruti Dev text (font codes carried as Windows-1252
// characters, see krutidevtext.h) and Unicode Devanagari.
//
// Kruti Dev stores glyph pieces in visual order, Unicode stores letters in
// logical order, so both directions work syllable by syllable: the short-i
// sign is typed before its whole consonant cluster and the reph after its
// whole syllable.

// Unicode -> Kruti Dev, in the one canonical spelling the word store uses.
// Characters Kruti Dev has no glyph for are passed through unchanged; check
// the result with KrutiDevText::firstForeignChar() before storing it.
QString UnicodeToKrutiDev(const QString &unicode);

// Kruti Dev -> Unicode, NFC. Every spelling the font draws the same way
// reads the same; characters that carry no font code are copied.
QString KrutiDevToUnicode(const QString &kruti);

// Normalises only the Devanagari in text (NFC or NFD), so that the other
// characters, which may be Kruti Dev codes, are never composed or split.
QString NormalizedDevanagari(const QString &text, QString::NormalizationForm form);

// True when the text holds Devanagari letters or signs, i.e. it is Unicode
// Hindi rather than Kruti Dev text (which never leaves Windows-1252).
bool ContainsDevanagari(const QString &text);
