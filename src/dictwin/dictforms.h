// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictwin/startlookup.h"
#include "input/keyrule.h"
#include "store/querycatalogue.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;

namespace nivra {

class DictWindow;
class SingleInstance;

// What the Hindi search box takes: the two input modes of the option
// buttons, or Hindi by its Roman spelling.
enum class SearchLanguage { None, Phonetic, Devanagari, Roman };

// The program's two dictionary windows, each loaded on first use and kept
// for the whole run; showing one goes with hiding the other.
class DictForms : public QObject
{
    Q_OBJECT

public:
    // instance may be null: then no other copy is looked for or answered.
    explicit DictForms(SingleInstance *instance = nullptr);
    ~DictForms() override;

    DictWindow &frmdict();
    DictWindow &frmengdict();
    DictWindow &window(const QString &name);
    // The option button of that name, whichever window holds it.
    QAbstractButton &option(const QString &name);

    // Loads the start-up window (which loads its twin), shows whichever the
    // start word or else the last-window marker chose, and begins answering
    // later copies.
    void start();

    // A word to start on, before start(): the window it belongs to comes up
    // first, on it (see lookupFor()), the other stays hidden. Handed to the
    // earlier copy instead when there is one.
    void setStartWord(const QString &word);
    // What the start word looks up; empty without one.
    const Lookup &startLookup() const { return m_startLookup; }

    // The headword query of the window the next start brings up first, as
    // the start word or else the last-window marker in the settings chooses
    // it: for reading the list ahead while the windows are built.
    static store::Query firstListQuery(const QString &startWord = QString());

    // Brings the visible dictionary window to the front, restoring it if
    // it is minimised. Later copies of the program ask for this.
    void bringToFront();

    // Brings up the window a word from a later copy belongs to, on that
    // word, in place of the visible one; an empty word only brings the
    // visible window to the front.
    void showWord(const QString &word);

    // Ends the program at once without saving anything: the Exit command's
    // path. The store is closed on the way; every write of this program is
    // already whole by the time a handler can run this.
    void endWithoutSaving();

    SingleInstance *instance() const { return m_instance; }

    // The input mode the Hindi-to-English window's options select; both
    // windows read it afresh at every key. While the search language is
    // Roman, the boxes that take Hindi words type phonetically.
    InputMode inputMode();
    SearchLanguage searchLanguage();
    // Makes Roman the search language (both option buttons cleared), or
    // leaves it for the option selected meanwhile; then the check marks
    // and the search box follow.
    void setRomanSearch(bool on);
    // Sets the "Search Language" check marks of both windows from that mode;
    // with neither option selected nothing changes.
    void setSearchLanguageMarks();
    // The marks and both windows' search boxes follow a changed language.
    void searchLanguageChanged();

    // How a failure that ends the program is shown to the user.
    using FatalReporter = std::function<void(const QString &)>;
    void setFatalReporter(FatalReporter reporter) { m_reporter = std::move(reporter); }
    void reportFatal(const QString &message);

    // Says, once per run, that the store at `path` was just made empty, and
    // how to fill it. Shown through the notice reporter when one is set.
    void reportNewStore(const QString &path);
    void setNoticeReporter(FatalReporter reporter) { m_noticeReporter = std::move(reporter); }

private:
    DictWindow &load(std::unique_ptr<DictWindow> &slot, bool hindi);

    SingleInstance *m_instance;
    Lookup m_startLookup;
    std::unique_ptr<DictWindow> m_frmdict;
    std::unique_ptr<DictWindow> m_frmengdict;
    FatalReporter m_reporter;
    FatalReporter m_noticeReporter;
    bool m_newStoreSaid = false;
};

} // namespace nivra
