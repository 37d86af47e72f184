// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/chartkeys.h"

class QDialog;

// The two keyboard chart windows, each open at most once. They are not
// modal: the user keeps typing in a dictionary window while a chart shows
// the layout. Showing a chart that is open brings it to the front.
namespace nivra {

void showPhoneticKeyboardChart();    // frmunikeyboard, "Phonetic Keyboard"
void showDevanagariKeyboardChart();  // frmdevkeyboard, "Devanagari Keyboard"

void showKeyboardChart(KeyboardChart chart);

// The chart window that is open, or nullptr once it has been closed.
QDialog *openKeyboardChart(KeyboardChart chart);

} // namespace nivra
