// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictforms.h"

#include "dictwin/dictwindow.h"
#include "dialogs/frmmessage.h"
#include "dialogs/informationwindows.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeerror.h"
#include "shell/programend.h"
#include "shell/settingsstore.h"
#include "shell/singleinstance.h"
#include "shell/windowsettings.h"
#include "store/erpstore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace nivra {

namespace {

// The number of pairs in a table: its serial numbers run 1..N.
qint64 pairCount(const store::TableQueries &table)
{
    store::Recordset rs;
    rs.Open(store::plainQuery(table, table.largestSerial), StoreConnection);
    const QVariant largest = rs.Fields(0);
    return largest.isNull() ? 0 : largest.toLongLong();
}

} // namespace

DictForms::DictForms(SingleInstance *instance)
    : m_instance(instance)
{
    InformationWindows::instance().setWordCountSource([]() -> std::optional<WordCounts> {
        if (!StoreConnection || StoreConnection->State() != store::adStateOpen)
            return std::nullopt;
        try {
            WordCounts counts;
            counts.hindi = pairCount(store::hindiToEnglishQueries());
            counts.english = pairCount(store::englishToHindiQueries());
            return counts;
        } catch (const store::StoreError &) {
            return std::nullopt;
        }
    });
}

DictForms::~DictForms() = default;

store::Query DictForms::firstListQuery(const QString &startWord)
{
    const Lookup lookup = lookupFor({startWord});
    const SettingsStore settings(settingsAppName());
    double top = 0;
    const bool englishFirst = lookup.isEmpty()
        ? parseNumber(settings.GetSetting(markerWindowName(), QStringLiteral("Top"), QString()), &top)
            && top == kEnglishWindowFirstMarker
        : lookup.window == englishToHindiProfile().name;
    const store::TableQueries &q = englishFirst ? store::englishToHindiQueries() : store::hindiToEnglishQueries();
    return store::plainQuery(q, q.listHeadwords);
}

DictWindow &DictForms::load(std::unique_ptr<DictWindow> &slot, bool hindi)
{
    if (!slot) {
        // Held before its load handler runs, so the handler can reach itself
        // through the registry without loading it twice.
        slot = std::make_unique<DictWindow>(hindi ? hindiToEnglishProfile() : englishToHindiProfile(), *this);
        slot->Form_Load();
    }
    return *slot;
}

DictWindow &DictForms::frmdict()
{
    return load(m_frmdict, true);
}

DictWindow &DictForms::frmengdict()
{
    return load(m_frmengdict, false);
}

DictWindow &DictForms::window(const QString &name)
{
    if (name == hindiToEnglishProfile().name)
        return frmdict();
    if (name == englishToHindiProfile().name)
        return frmengdict();
    throw std::invalid_argument("no dictionary window named " + name.toStdString());
}

QAbstractButton &DictForms::option(const QString &name)
{
    for (DictWindow *w : {&frmdict(), &frmengdict()}) {
        if (QAbstractButton *b = w->option(name))
            return *b;
    }
    throw std::invalid_argument("no option button named " + name.toStdString());
}

void DictForms::setStartWord(const QString &word)
{
    m_startLookup = lookupFor({word});
    if (m_instance)
        m_instance->setWordToHandOver(word);
}

void DictForms::start()
{
    // The start word chose which window the load shows first.
    DictWindow &first = frmdict();
    if (!m_startLookup.isEmpty())
        window(m_startLookup.window).lookUp(m_startLookup.searchText);
    if (!first.hiddenAtLoad()) {
        first.showAtStart();
    }
    if (m_instance) {
        connect(m_instance, &SingleInstance::activationRequested, this, &DictForms::bringToFront,
                Qt::UniqueConnection);
        connect(m_instance, &SingleInstance::lookUpRequested, this, &DictForms::showWord, Qt::UniqueConnection);
        m_instance->listen();
    }
}

void DictForms::showWord(const QString &word)
{
    const Lookup lookup = lookupFor({word});
    if (!lookup.isEmpty()) {
        DictWindow &wanted = window(lookup.window);
        DictWindow &other = window(wanted.profile().twinName);
        // A window not activated yet takes the word at its first activation.
        wanted.lookUp(lookup.searchText);
        if (!wanted.isVisible()) {
            // Switched to as the switch picture does it; shown on its own
            // when neither window is up.
            if (other.isVisible())
                other.Imagee2h_Click();
            else
                wanted.show();
        }
    }
    bringToFront();
}

void DictForms::bringToFront()
{
    DictWindow *visible = nullptr;
    for (DictWindow *w : {m_frmdict.get(), m_frmengdict.get()}) {
        if (w && w->isVisible())
            visible = w;
    }
    if (!visible)
        return;
    if (visible->isMinimized())
        visible->setWindowState(visible->windowState() & ~Qt::WindowMinimized);
    visible->show();
    visible->raise();
    visible->activateWindow();
}

InputMode DictForms::inputMode()
{
    switch (searchLanguage()) {
    case SearchLanguage::Devanagari:
        return InputMode::Devanagari;
    case SearchLanguage::Phonetic:
    case SearchLanguage::Roman:
        return InputMode::Phonetic;
    case SearchLanguage::None:
        break;
    }
    return InputMode::None;
}

SearchLanguage DictForms::searchLanguage()
{
    if (option(QStringLiteral("Optdevnagari")).isChecked())
        return SearchLanguage::Devanagari;
    if (option(QStringLiteral("Optphonetic")).isChecked())
        return SearchLanguage::Phonetic;
    if (option(QStringLiteral("OptRoman")).isChecked())
        return SearchLanguage::Roman;
    return SearchLanguage::None;
}

void DictForms::setRomanSearch(bool on)
{
    QAbstractButton &roman = option(QStringLiteral("OptRoman"));
    if (on) {
        setOptionValue(option(QStringLiteral("Optphonetic")), false);
        setOptionValue(option(QStringLiteral("Optdevnagari")), false);
    }
    if (roman.isChecked() != on)
        setOptionValue(roman, on);
    searchLanguageChanged();
}

void DictForms::searchLanguageChanged()
{
    setSearchLanguageMarks();
    for (DictWindow *w : {m_frmdict.get(), m_frmengdict.get()}) {
        if (w)
            w->applySearchLanguage();
    }
}

void DictForms::setSearchLanguageMarks()
{
    DictWindow &hindi = frmdict();
    DictWindow &english = frmengdict();
    const auto mark = [](DictWindow &w, const char *item, bool on) {
        w.menuItem(QLatin1String(item))->setChecked(on);
    };
    switch (searchLanguage()) {
    case SearchLanguage::Devanagari:
        mark(hindi, "mnudevngri", true);
        mark(english, "mnudevngri", true);
        mark(hindi, "mnuslphonetic", false);
        mark(english, "mnuslphonetic", false);
        break;
    case SearchLanguage::Phonetic:
        mark(hindi, "mnudevngri", false);
        mark(english, "mnudevngri", false);
        mark(english, "mnuslphonetic", true);
        mark(hindi, "mnuslphonetic", true);
        break;
    case SearchLanguage::Roman:
        mark(hindi, "mnudevngri", false);
        mark(english, "mnudevngri", false);
        mark(hindi, "mnuslphonetic", false);
        mark(english, "mnuslphonetic", false);
        break;
    case SearchLanguage::None:
        return;
    }
    const bool roman = searchLanguage() == SearchLanguage::Roman;
    mark(hindi, "mnuslroman", roman);
    mark(english, "mnuslroman", roman);
}

void DictForms::reportFatal(const QString &message)
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    frmMessage::instance().MessageBox(message, 3);
}

void DictForms::reportNewStore(const QString &path)
{
    if (m_newStoreSaid)
        return;
    m_newStoreSaid = true;
    const QString message =
        QStringLiteral("There was no word store, so a new, empty one has been made: %1\n\nAdd words with "
                       "Word > Add New Word (Ctrl+N) in either window. To use a word store you already have, close "
                       "the program and put it in %2 as Divev.mdb, or set NIVRA_STORE_DIR to its folder.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    if (m_noticeReporter) {
        m_noticeReporter(message);
        return;
    }
    frmMessage::instance().MessageBox(message, 2, QStringLiteral("Information"));
}

void DictForms::endWithoutSaving()
{
    CloseStore();
    EndProgram(0);
}

} // namespace nivra
