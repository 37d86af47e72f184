// SPDX-License-Identifier: GPL-3.0-or-later
// The searches that forgive, around the designed one: no match said at a
// glance, "did you mean", and Hindi found by its Roman spelling.
#include "dictwin/dictforms.h"
#include "dictwin/dictwindow.h"
#include "dictwin/headwordindexes.h"
#include "dictwin/nomatchmarks.h"
#include "dictwin/suggestionpopup.h"
#include "dialogs/appearance.h"
#include "gradientlist/gradientlistbox.h"
#include "input/boxedit.h"
#include "input/krutidevconvert.h"
#include "input/onscreenkeyboard.h"
#include "input/romankey.h"
#include "store/erpstore.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace nivra {

namespace {

QByteArray englishKey(const QString &text)
{
    return text.trimmed().toLower().toUtf8();
}

} // namespace

void DictWindow::setUpSearchAids()
{
    const bool hindi = !m_profile.englishHeadword();
    const store::TableQueries &q = *m_profile.queries;
    const store::Query headwords = store::plainQuery(q, q.listHeadwords);
    HeadwordIndexes::Prepare prepare;
    if (hindi)
        prepare = [](const QString &kruti) { return KrutiDevToUnicode(kruti); };
    m_indexes = new HeadwordIndexes(
        prepare, [headwords] { return ReadListColumn(headwords); }, [this] { return m_c.cmbmain->ListCount(); },
        this);
    if (hindi) {
        m_indexes->setKeyOf(HeadwordIndexes::Suggestions,
                            [](const QString &unicode) { return FoldedDevanagariKey(unicode); });
        if (!m_profile.romanOption.isEmpty())
            m_indexes->setKeyOf(HeadwordIndexes::Roman, [](const QString &unicode) { return RomanKey(unicode); });
    } else {
        m_indexes->setKeyOf(HeadwordIndexes::Suggestions, [](const QString &word) { return englishKey(word); });
    }
    // A search that waited for an index is made again once it is there.
    connect(m_indexes, &HeadwordIndexes::ready, this, [this] {
        if (m_activated && m_mode == PanelMode::Lookup && !m_c.txtsearch->text().isEmpty())
            txtsearch_Change();
    });

    m_noMatch = std::make_unique<NoMatchMarks>(m_c.txtsearch, m_c.lbltrans2);
}

// Made the first time it has words to show: a window that never meets a
// misspelt word is built without it.
SuggestionPopup *DictWindow::suggestions()
{
    if (!m_suggestions) {
        m_suggestions = new SuggestionPopup(centralWidget());
        if (!m_profile.englishHeadword())
            m_suggestions->setReadable([](const QString &kruti) { return KrutiDevToUnicode(kruti); });
        connect(m_suggestions, &SuggestionPopup::taken, this, [this](int item) { takeSuggestion(item); });
    }
    return m_suggestions;
}

void DictWindow::closeSuggestions()
{
    if (m_suggestions)
        m_suggestions->close();
}

// The indexes are built when a search first needs one (a word with no
// match, or the Roman search), never while the window starts: a run that
// meets no misspelt word keeps none, and the memory they take (and that
// building them passes through) stays out of the way of typing.
void DictWindow::listCompleted()
{
    m_indexes->setEnabled(true);
}

QString DictWindow::searchTextFor(const QString &headword) const
{
    return m_romanSearch ? QString::fromLatin1(RomanKey(KrutiDevToUnicode(headword))) : headword;
}

int DictWindow::romanFirst(const QString &typed, bool *matched) const
{
    *matched = true;
    QByteArray key = FoldRomanTyped(typed);
    if (key.isEmpty())
        return 0;
    const WordKeyIndex *roman = m_indexes->index(HeadwordIndexes::Roman);
    int found = roman->firstWithPrefix(key);
    // A nasal typed last may stand for a mark the words spell without it,
    // until the consonant after it is typed.
    if (found < 0 && (key.endsWith('n') || key.endsWith('m')) && key.size() > 1)
        found = roman->firstWithPrefix(key.chopped(1));
    *matched = found >= 0;
    return found < 0 ? 0 : found;
}

void DictWindow::showSearchOutcome(bool matched)
{
    const QString typed = m_c.txtsearch->text().trimmed();
    const bool noMatch = !matched && !typed.isEmpty() && m_mode == PanelMode::Lookup && m_c.cmbmain->ListCount() > 0;
    m_noMatch->show(noMatch);
    if (!noMatch) {
        closeSuggestions();
        return;
    }
    const HeadwordIndexes::Kind kind = m_romanSearch ? HeadwordIndexes::Roman : HeadwordIndexes::Suggestions;
    const WordKeyIndex *index = m_indexes->index(kind);
    if (!index) {
        m_indexes->want(kind);
        closeSuggestions();
        return;
    }
    // Typed text takes the key its headwords take; typed Latin folds as such.
    const QByteArray key = m_romanSearch ? FoldRomanTyped(typed) : m_indexes->keyFor(HeadwordIndexes::Suggestions, typed);
    QStringList words;
    QList<int> items;
    for (const WordKeyIndex::Near &near : index->nearest(key, 2, 5)) {
        words << m_c.cmbmain->List(near.index);
        items << near.index;
    }
    if (words.isEmpty())
        closeSuggestions();
    else
        suggestions()->showWords(words, items, m_c.txtsearch, m_c.cmbmain->ListFont());
}

void DictWindow::takeSuggestion(int item)
{
    GradientListBox *list = m_c.cmbmain;
    if (item < 0 || item >= list->ListCount())
        return;
    {
        // The word itself is taken, not the first one that begins with it.
        const QSignalBlocker quiet(m_c.txtsearch);
        m_c.txtsearch->setText(searchTextFor(list->List(item)));
    }
    m_noMatch->show(false);
    list->DisplayFrom(item);
    list->setFocus(Qt::OtherFocusReason);
    list->SetListIndex(item);
}

void DictWindow::noteListItem(int index, const QString &headword)
{
    m_indexes->itemChanged(index, headword);
}

void DictWindow::applySearchLanguage()
{
    if (m_profile.romanOption.isEmpty())
        return;
    const bool roman = m_forms.searchLanguage() == SearchLanguage::Roman;
    if (roman == m_romanSearch)
        return;
    GradientListBox *list = m_c.cmbmain;
    const QString top = list->ListCount() > 0 ? list->List(list->TopIndex()) : QString();
    m_romanSearch = roman;
    // Roman letters are plain text, shown as such: no Kruti Dev font, and
    // no conversion on the way in or out.
    boxedit::setHoldsKrutiDev(m_c.txtsearch, !roman);
    m_c.txtsearch->setFont(roman ? dialogs::namedFont(QStringLiteral("Verdana"), 12, true) : m_searchFont);
    // The lookup keyboard writes the font's codes, which a box of Roman
    // letters does not hold: it rests while Roman is chosen.
    if (m_c.frakeyboard)
        m_c.frakeyboard->setEnabled(!roman);
    closeSuggestions();
    if (roman)
        m_indexes->want(HeadwordIndexes::Roman);
    // The word found stays found, spelt the new way.
    if (m_activated) {
        m_c.txtsearch->setText(searchTextFor(top));
        selectWholeSearchText();
    }
}

const SuggestionPopup *DictWindow::suggestionPopup() const
{
    return m_suggestions;
}

void DictWindow::mnuslroman_Click()
{
    m_forms.setRomanSearch(true);
}

} // namespace nivra
