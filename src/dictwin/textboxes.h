// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeyEvent;
class QPlainTextEdit;

namespace nivra {

// Shows a text in a multi-line box as setPlainText does: from its start,
// scrolled to the top, with nothing to undo and nothing modified.
void setBoxText(QPlainTextEdit *box, const QString &text);

// The translation box shows at most this many characters of a translation:
// laying out a longer one, above all one without blanks, would hold the
// window for seconds. The rest stays in the store.
inline constexpr int kShownTranslationCharacters = 4000;

// Shows a translation; one that is longer is cut, with a note after it in
// the program's own font saying how much more there is.
void showTranslation(QPlainTextEdit *box, const QString &text);

// The whole translation the box shows, cut or not.
QString wholeTranslation(const QPlainTextEdit *box);

// Whether the box shows a cut translation and all of it is selected: a copy
// then takes the whole translation.
bool wholeCutTranslationSelected(const QPlainTextEdit *box);

} // namespace nivra
