// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictwin/dictcontrols.h"
#include "dictwin/dictprofile.h"
#include "shell/formwindow.h"
#include "store/rowfeed.h"
#include "store/wordpairs.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRadioButton>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QKeyEvent;

namespace nivra {

class DictForms;
class HeadwordIndexes;
class NoMatchMarks;
class SuggestionPopup;

// One dictionary window. The Hindi-to-English and English-to-Hindi windows
// are this class with different profiles; the handlers keep the names the
// program's windows have always had.
class DictWindow : public FormWindow
{
    Q_OBJECT

public:
    enum class PanelMode { Lookup, Adding, Editing };

    DictWindow(const DictProfile &profile, DictForms &forms);
    ~DictWindow() override;

    const DictProfile &profile() const { return m_profile; }
    const DictControls &controls() const { return m_c; }
    QAction *menuItem(const QString &name) const { return m_menu.value(name); }

    // The option button of this window with that name, or null.
    QAbstractButton *option(const QString &name) const;

    // Start-up and shutdown.
    void Form_Load();
    // Shows the window as the start leaves it: active, or minimised when it
    // was stored so.
    void showAtStart();
    void Form_Activate();
    void Form_Unload();
    bool hiddenAtLoad() const { return m_hiddenAtLoad; }
    bool activated() const { return m_activated; }
    // Whether every row of the list has come from the store.
    bool listComplete() const { return m_activated && !m_feed; }
    // Waits for the rest of the list and adds it; a write to the store
    // waits for this, so that the list and the store never disagree.
    void completeList();

    // Looking up.
    void cmbmain_Click();
    void cmbmain_GotFocus();
    void cmbmain_KeyDown(int &KeyCode, int &Shift);
    void txtsearch_Change();
    // Returns true when the key has been dealt with and goes no further.
    bool txtsearch_KeyDown(int KeyCode, int Shift);
    void txtsearch_KeyPress();
    // Searches for a word given from outside (the command line, a later
    // copy) as if typed into the search box. A window not activated yet
    // searches for it at its first activation, instead of showing its first
    // headword there.
    void lookUp(const QString &searchText);

    // Commands.
    void mnuenglish_Click();
    void mnuhindi_Click();
    void Imagee2h_Click();
    void lblImage2_Click();
    void mnufind_Click();
    void mnuexit_Click();
    void mnucontent_Click();
    void mnuabtdict_Click();
    void mnuauthor_Click();
    void mnucontact_Click();
    void mnudevngri_Click();
    void mnuslphonetic_Click();
    void mnuslroman_Click();
    void mnuphonetic_Click();
    void mnudevnagari_Click();

    // Adding and correcting word pairs.
    void mnuaddnew_Click();
    void Imageadd_Click();
    void lblimageadd_Click();
    void cmdsave_Click();
    void cmdcancel_Click();
    void mnuedit_Click();
    void cmbmain_DblClick();
    void cmdupdate_Click();
    void cmdeditcancel_Click();

    // A key of an on-screen keyboard pressed (number 1 to 93).
    void keyboardKey_Click(int number);

    // Sets the four check marks of both windows from the input mode.
    void SyncSearchLanguageMenus();
    // The search box follows the search language: Roman letters, or Hindi.
    void applySearchLanguage();
    bool romanSearch() const { return m_romanSearch; }
    // "Did you mean", while no headword begins with the search text.
    const SuggestionPopup *suggestionPopup() const;
    HeadwordIndexes *headwordIndexes() const { return m_indexes; }

    void setPanelMode(PanelMode mode);
    // Gives the search box the focus with its text selected, now or, for a
    // window not active yet, at its activation.
    void focusSearchWhenActive();
    PanelMode panelMode() const { return m_mode; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ActivatePreviousInstance();
    void paintAhead();
    void centreOnPrimaryScreen();
    void connectHandlers();
    void exposeToScreenReaders();
    void copyWholeTranslation();
    void backUpBeforeFirstWrite();
    // On-screen keyboards, in keyboardkeys.cpp.
    void connectKeyboards();
    QWidget *keyboardTarget() const;
    void fillList();
    void appendListRows(const QStringList &rows);
    void takeMoreListRows();
    // Throws what the reading of the list met, or a gap in the serial numbers.
    void endOfList(const store::RowFeed &feed);
    void showSerial(qint64 serial, bool fromFocus);
    void showSelectedWord(bool fromFocus);
    QString searchText() const;
    void selectWholeSearchText();
    // Returns whether a headword begins with the search text.
    bool searchAndScroll();

    // The searches that forgive, in searchaids.cpp.
    void setUpSearchAids();
    void listCompleted();
    QString searchTextFor(const QString &headword) const;
    int romanFirst(const QString &typed, bool *matched) const;
    void showSearchOutcome(bool matched);
    void takeSuggestion(int item);
    void noteListItem(int index, const QString &headword);
    SuggestionPopup *suggestions();
    void closeSuggestions();
    void showTwin();
    void runFirstActivationLater();
    bool isMenuShortcut(const QKeyEvent *key) const;
    void copySelectedHeadword();

    // Adding and editing, in wordentry.cpp.
    void connectEntryPanels();
    bool entryBoxEvent(QWidget *box, QEvent *event);
    QWidget *addHeadwordBox() const;
    QWidget *addTranslationBox() const;
    QWidget *editHeadwordBox() const;
    QWidget *editTranslationBox() const;
    void clearAddBoxes();
    void clearEditBoxes();
    void disableHindiBoxes();
    void proposeSerial();
    void showSavedWord(int index);
    std::optional<store::PairFields> pairFromBoxes(QWidget *headBox, QWidget *translationBox) const;
    void reportWriteFailure(const QString &what, const QString &reason);
    // The whole list in before a write; false when the program is ending.
    bool listReadyForWrite();

    const DictProfile &m_profile;
    DictForms &m_forms;
    DictControls m_c;
    QHash<QString, QAction *> m_menu;
    QList<QRadioButton *> m_options;
    std::vector<std::unique_ptr<QRadioButton>> m_hiddenOptions;
    bool m_hiddenAtLoad = false;
    bool m_activated = false;
    // The list's rows still coming from the store, until all have come.
    std::shared_ptr<store::RowFeed> m_feed;
    // The word the first activation searches for; none: the first headword.
    std::optional<QString> m_wordFromOutside;
    // The serial number whose missing row was last reported, so that the
    // focus coming back from the report does not report it again.
    qint64 m_lastMissing = -1;
    qint64 m_lastFailed = -1;

    // The searches that forgive.
    HeadwordIndexes *m_indexes = nullptr;
    SuggestionPopup *m_suggestions = nullptr;
    std::unique_ptr<NoMatchMarks> m_noMatch;
    QFont m_searchFont;
    bool m_romanSearch = false;

    PanelMode m_mode = PanelMode::Lookup;
    // The number the add panel proposes (0: none yet) and the row the edit
    // panel opened: the rows the two panels write, whatever the list shows.
    qint64 m_addSerial = 0;
    qint64 m_editSerial = 0;
};

} // namespace nivra
