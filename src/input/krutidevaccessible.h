// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFont;
class QWidget;

// What a screen reader gets from widgets that show Kruti Dev text: the font
// codes would be read aloud as Latin letters, so every text leaves through
// the accessibility interfaces as Unicode Devanagari.
namespace nivra {

// Whether a font draws Kruti Dev codes.
bool IsKrutiDevFont(const QFont &font);

// Marks a box (QLineEdit or QPlainTextEdit) that holds Kruti Dev text: its
// value and text interface, caret and selection included, speak Unicode,
// with positions counted in it. Call before an assistive tool first asks for
// the box (before the window is shown).
void ExposeKrutiDevBox(QWidget *box);

// Gives each label and button under root whose font draws Kruti Dev codes
// an accessible name: its caption in Unicode Devanagari.
void NameKrutiDevCaptions(QWidget *root);

} // namespace nivra
