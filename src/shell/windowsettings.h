// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;

namespace nivra {

class FormWindow;

// The placement of one window and the value of one option button, kept in
// the per-user settings under the application name: the window's section
// holds "Left", "Top", "Width", "Height" (twips) and "WindowState"; the
// button's section holds "value" ("True" or "False").

// Saves the button's value first, then the window's placement. A value that
// cannot be written reaches the caller as an exception.
void SaveWindowSettings(const QString &appName, FormWindow &window, QAbstractButton &option);

// Restores what SaveWindowSettings wrote. Every step stands alone: a missing
// entry keeps the current value, and an unreadable one skips only its own
// step. A restored position on no screen is brought onto the primary screen.
void RestoreWindowSettings(const QString &appName, FormWindow &window, QAbstractButton &option);

// The value of an option button alone, kept as the two above keep it.
void SaveOptionValue(const QString &appName, QAbstractButton &option);
void RestoreOptionValue(const QString &appName, QAbstractButton &option);

// Text conversions as the stored values use them.
QString numberText(double value);
bool parseNumber(const QString &text, double *value);
bool parseBoolean(const QString &text, bool *value);

// Sets a radio button even where its group would refuse to clear the checked
// one: the stored input mode may be "neither".
void setOptionValue(QAbstractButton &option, bool value);

} // namespace nivra
