// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPalette>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nivra {

// Says at a glance that no headword begins with the search text: the search
// box tinted with a short "no match" at its right end, and the translation
// shown greyed with a note that it is not the word typed. Cleared as soon
// as the text matches again or is cleared.
class NoMatchMarks
{
public:
    NoMatchMarks(QLineEdit *search, QPlainTextEdit *translation);

    void show(bool noMatch);
    bool shown() const { return m_shown; }

private:
    void place();

    QLineEdit *m_search;
    QPlainTextEdit *m_translation;
    QLabel *m_searchNote = nullptr;
    QLabel *m_translationNote = nullptr;
    QPalette m_searchPalette;
    QMargins m_searchMargins;
    QPalette m_translationPalette;
    bool m_shown = false;
};

} // namespace nivra
