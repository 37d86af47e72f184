// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The key routines of the character-key handlers. Each takes the key code a
// key press delivers (its character: codes above 127 as Windows-1252 bytes,
// anything beyond as a value above 255) and returns the code the box is to
// receive, 0 meaning that the key is swallowed. They keep no state.

// Digits, one ".", Ctrl+C, Backspace, Enter, Ctrl+V and "%", "&", "'", "(".
// A refused key, and a second "." while the box holds one, give Box the focus.
int FilterNumberKey(QWidget *box, int keyAscii);

// Letters, space, "!", "(", ")", ",", ".", "]" and Ctrl+C/V/X, Backspace.
int FilterEnglishKey(int keyAscii);

// A printable ASCII character becomes the Kruti Dev code of the phonetic
// layout; Ctrl+C/V/X, Backspace and space pass; everything else is refused.
int MapPhoneticKey(int keyAscii);
