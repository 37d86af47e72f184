// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictwindow.h"

#include "dialogs/appearance.h"
#include "dialogs/frmmessage.h"
#include "dialogs/informationwindows.h"
#include "dictwin/clickablepicture.h"
#include "dictwin/dictforms.h"
#include "dictwin/dictmenus.h"
#include "dictwin/headwordindexes.h"
#include "dictwin/nomatchmarks.h"
#include "dictwin/suggestionpopup.h"
#include "dictwin/textboxes.h"
#include "gradientlist/gradientlistbox.h"
#include "input/devanagariinput.h"
#include "input/krutidevaccessible.h"
#include "input/krutidevconvert.h"
#include "input/romankey.h"
#include "input/onscreenkeyboard.h"
#include "input/keytranslator.h"
#include "input/boxedit.h"
#include "input/unicodecopy.h"
#include "input/unicodepaste.h"
#include "shell/programend.h"
#include "shell/programpaths.h"
#include "shell/singleinstance.h"
#include "shell/twips.h"
#include "shell/windowsettings.h"
#include "store/erpstore.h"
#include "store/recordset.h"
#include "store/storeerror.h"
#include "store/wordpairs.h"

#include "input/keyboardcharts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QRadioButton>
#include <QScreen>
#include <QImage>
#include <QLayout>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nivra {

namespace {

const QString kAppName = settingsAppName();

// Key codes and shift bits as the key handlers have always named them.
constexpr int kKeyReturn = 13;
constexpr int kKeyDown = 40;
constexpr int kKeyA = 65;
constexpr int kShiftCtrl = 2;

int keyCodeOf(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Down: return kKeyDown;
    default: return (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) ? e->key() : 0;
    }
}

int shiftOf(const QKeyEvent *e)
{
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= 1;
    if (e->modifiers() & Qt::ControlModifier)
        s |= kShiftCtrl;
    if (e->modifiers() & Qt::AltModifier)
        s |= 4;
    return s;
}

// Whether a key types a visible character into a box.
bool typesCharacter(const QKeyEvent *key)
{
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

// Runs a first activation queued from an event; the store may end the program there.
void guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const ProgramEnded &) {
    }
}

} // namespace

DictWindow::DictWindow(const DictProfile &profile, DictForms &forms)
    : m_profile(profile)
    , m_forms(forms)
{
    setObjectName(profile.name);
    setWindowTitle(profile.caption);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    dialogs::setBackground(client, profile.panelColour);
    m_menu = buildDictMenus(*this, profile);
    m_c = buildDictControls(client, profile);

    // Placed option buttons are the input mode; an option the window keeps
    // only for its settings (or the Roman search language) is never seen,
    // and belongs to no window, so no screen reader meets it either.
    m_options = m_c.options;
    for (const QString &name : profile.options) {
        if (!option(name)) {
            m_hiddenOptions.push_back(std::make_unique<QRadioButton>());
            QRadioButton *hidden = m_hiddenOptions.back().get();
            hidden->setObjectName(name);
            m_options.append(hidden);
        }
    }
    for (QRadioButton *b : m_options)
        b->setChecked(b->objectName() == profile.optionSelectedAtStart);
    m_searchFont = m_c.txtsearch->font();

    setUpSearchAids();
    connectHandlers();
    exposeToScreenReaders();
    centreOnPrimaryScreen();
}

// Screen readers hear Hindi as Devanagari, never as the font's codes, and
// know the three controls of a lookup by name.
void DictWindow::exposeToScreenReaders()
{
    NameKrutiDevCaptions(this);
    if (IsKrutiDevFont(m_c.cmbmain->ListFont()))
        m_c.cmbmain->SetReadableText([](const QString &item) { return KrutiDevToUnicode(item); });
    m_c.txtsearch->setAccessibleName(m_profile.searchBoxName);
    m_c.cmbmain->setAccessibleName(m_profile.listName);
    m_c.lbltrans2->setAccessibleName(m_profile.translationBoxName);
}

DictWindow::~DictWindow() = default;

QAbstractButton *DictWindow::option(const QString &name) const
{
    for (QRadioButton *b : m_options) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

void DictWindow::connectHandlers()
{
    const auto mode = [this] { return m_forms.inputMode(); };
    for (QWidget *box : std::initializer_list<QWidget *>{m_c.lbltrans2, m_c.lblzoom2, m_c.txtwordno})
        KeyTranslator::installForBox(box, m_profile.name, mode);
    // Roman spelling is typed as it is.
    KeyTranslator::installForBox(m_c.txtsearch, m_profile.name,
                                 [this] { return m_romanSearch ? InputMode::None : m_forms.inputMode(); });
    // The list raises its own KeyDown before its KeyPress, so a character the
    // rule swallows (Enter, say) still steps the list; only the character
    // goes through the rule.
    const KeyRule listRule = KeyRuleFor(m_profile.name, u"cmbmain").value_or(KeyRule::Unprocessed);
    connect(m_c.cmbmain, &GradientListBox::KeyPress, this, [this, listRule](int &KeyAscii) {
        KeyAscii = ApplyKeyRule(listRule, m_forms.inputMode(), m_c.cmbmain, KeyAscii);
    }, Qt::DirectConnection);
    // A search takes what is pasted or dropped without the blanks and line
    // breaks around it; a Hindi one takes Devanagari as Kruti Dev text.
    const bool hindiSearch = KeyRuleFor(m_profile.name, u"txtsearch") == KeyRule::Mode;
    UnicodePaste::install(m_c.txtsearch, UnicodePaste::Trim | (hindiSearch ? UnicodePaste::ConvertDevanagari : 0));
    // Hindi copied out of a box leaves the program as Unicode Devanagari;
    // Devanagari typed through an input method or a Devanagari layout comes
    // in as Kruti Dev text.
    if (hindiSearch) {
        UnicodeCopy::install(m_c.txtsearch);
        DevanagariInput::install(m_c.txtsearch);
    }
    if (m_profile.translationField.compare(QLatin1String("Hindi_word"), Qt::CaseInsensitive) == 0)
        UnicodeCopy::install(m_c.lbltrans2);
    // Ctrl+C on the list copies the selected headword.
    m_c.cmbmain->installEventFilter(this);
    // Installed after the key translator, so the search sees each key first.
    m_c.txtsearch->installEventFilter(this);
    // The menu's shortcuts answer from every box of the window.
    for (QWidget *box : {static_cast<QWidget *>(m_c.lbltrans2), static_cast<QWidget *>(m_c.lblzoom2),
                         static_cast<QWidget *>(m_c.txtwordno)})
        box->installEventFilter(this);

    connect(m_c.txtsearch, &QLineEdit::textChanged, this, [this] { txtsearch_Change(); });
    connect(m_c.cmbmain, &GradientListBox::Click, this, [this] { cmbmain_Click(); });
    // The focus arrives after the handler that moved it has finished its
    // steps (as it always has on the desktop), so the list shows the word
    // that handler selected, not the one before.
    connect(m_c.cmbmain, &GradientListBox::GotFocus, this, [this] { cmbmain_GotFocus(); }, Qt::QueuedConnection);
    connect(m_c.cmbmain, &GradientListBox::KeyDown, this,
            [this](int &KeyCode, int &Shift) { cmbmain_KeyDown(KeyCode, Shift); }, Qt::DirectConnection);

    const QHash<QString, void (DictWindow::*)()> commands{
        {QStringLiteral("mnuenglish"), &DictWindow::mnuenglish_Click},
        {QStringLiteral("mnuhindi"), &DictWindow::mnuhindi_Click},
        {QStringLiteral("mnufind"), &DictWindow::mnufind_Click},
        {QStringLiteral("mnuexit"), &DictWindow::mnuexit_Click},
        {QStringLiteral("mnucontent"), &DictWindow::mnucontent_Click},
        {QStringLiteral("mnuabtdict"), &DictWindow::mnuabtdict_Click},
        {QStringLiteral("mnuauthor"), &DictWindow::mnuauthor_Click},
        {QStringLiteral("mnucontact"), &DictWindow::mnucontact_Click},
        {QStringLiteral("mnudevngri"), &DictWindow::mnudevngri_Click},
        {QStringLiteral("mnuslphonetic"), &DictWindow::mnuslphonetic_Click},
        {QStringLiteral("mnuslroman"), &DictWindow::mnuslroman_Click},
        {QStringLiteral("mnuphonetic"), &DictWindow::mnuphonetic_Click},
        {QStringLiteral("mnudevnagari"), &DictWindow::mnudevnagari_Click},
    };
    for (auto it = commands.begin(); it != commands.end(); ++it) {
        const auto handler = it.value();
        connect(m_menu.value(it.key()), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
    connect(m_c.lblImage2, &ClickablePicture::clicked, this, [this] { lblImage2_Click(); });

    connectEntryPanels();
    connectKeyboards();

    // A selected input-mode option sets the check marks of both windows,
    // and ends searching by Roman spelling.
    for (QRadioButton *b : std::as_const(m_c.options)) {
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            if (m_forms.option(QStringLiteral("OptRoman")).isChecked())
                m_forms.setRomanSearch(false);
            else
                m_forms.searchLanguageChanged();
        });
    }
    if (QAbstractButton *roman = option(m_profile.romanOption)) {
        connect(roman, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                m_forms.setRomanSearch(true);
        });
    }
}

// Where the window sits before any placement has been stored.
void DictWindow::centreOnPrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = twipsToPixels(m_profile.widthTwips, m_profile.heightTwips);
    QPoint topLeft(0, 0);
    if (screen) {
        const QRect avail = screen->availableGeometry();
        topLeft = QPoint(avail.x() + qMax(0, (avail.width() - size.width()) / 2),
                         avail.y() + qMax(0, (avail.height() - size.height()) / 2));
    }
    Move(pixelsToTwipsX(topLeft.x()), pixelsToTwipsY(topLeft.y()), m_profile.widthTwips, m_profile.heightTwips);
}

// ----- start-up and shutdown -----

void DictWindow::Form_Load()
{
    if (m_profile.startsProgram) {
        // Reading the twin's Top loads it, and its own load handler runs first.
        DictWindow &twin = m_forms.window(markerWindowName());
        // A word given at start brings up the window it belongs to, whatever
        // the last-window marker says.
        const QString chosen = m_forms.startLookup().window;
        const bool twinFirst = chosen.isEmpty() ? twin.Top() == kEnglishWindowFirstMarker : chosen == twin.objectName();
        if (&twin != this && twinFirst) {
            twin.showAtStart();
            m_hiddenAtLoad = true;
            hide();
        }
    }
    for (const PlacementPair &pair : m_profile.restoredAtLoad)
        RestoreWindowSettings(kAppName, m_forms.window(pair.window), m_forms.option(pair.option));
    for (const QString &name : m_profile.optionsKeptAlone)
        RestoreOptionValue(kAppName, m_forms.option(name));

    if (m_profile.startsProgram && m_forms.instance() && m_forms.instance()->PrevInstance())
        ActivatePreviousInstance();

    SetHeight(m_profile.heightTwips);
    SetWidth(m_profile.widthTwips);
}

// A window shown minimised is brought up again by what its first showing
// does (its layout's size hints reach the window manager, and asking to
// activate it would too): it is shown as it is and minimised once the
// window manager has put it on the screen, which it does in its own time.
void DictWindow::showAtStart()
{
    // When the store has opened ahead and its words are coming, the first
    // activation's work is done before the window first appears: its first
    // picture then holds the list, the word and its translation, instead of
    // an empty window that fills a moment later. A store that is new, or
    // that failed to open, is left to the activation, which reports it over
    // the window.
    const store::TableQueries &q = *m_profile.queries;
    // The window manager answers about the frame while the list is filled
    // and the first picture drawn.
    if (!isMinimized())
        askFrameAhead();
    if (!m_activated && ListReadAhead(store::plainQuery(q, q.listHeadwords)))
        Form_Activate();
    if (!isMinimized()) {
        paintAhead();
        show();
        activateWindow();
        return;
    }
    SetWindowState(Normal);
    show();
    auto *wait = new QTimer(this);
    wait->setInterval(10);
    int tries = 0;
    connect(wait, &QTimer::timeout, this, [this, wait, tries]() mutable {
        const bool onScreen = windowHandle() && windowHandle()->isExposed();
        if (!onScreen && ++tries < 200)
            return;
        wait->deleteLater();
        wait->stop();
        SetWindowState(Minimized);
    });
    wait->start();
}

// The first picture is drawn once off the screen before the window is
// mapped: the fonts, glyphs, gradients and pictures it takes are then made,
// and the window is complete the moment it appears instead of a moment later.
void DictWindow::paintAhead()
{
    ensurePolished();
    if (layout())
        layout()->activate();
    // In bands, so that the picture thrown away costs a strip of memory, not
    // a window's worth.
    constexpr int kBandRows = 64;
    const qreal ratio = devicePixelRatioF();
    QImage band(QSize(width(), kBandRows) * ratio, QImage::Format_RGB32);
    band.setDevicePixelRatio(ratio);
    for (int y = 0; y < height(); y += kBandRows)
        render(&band, QPoint(), QRegion(0, y, width(), kBandRows));
}

void DictWindow::ActivatePreviousInstance()
{
    // The earlier copy shows its own window; this one ends without saving.
    if (m_forms.instance()->activatePrevious())
        EndProgram(0);
}

void DictWindow::Form_Activate()
{
    // The list is filled once per run; a second activation arriving while
    // the first is still filling finds the flag already set.
    if (m_activated)
        return;
    m_activated = true;
    m_c.framedbloading->show();
    m_c.framedbloading->repaint();
    try {
        OpenStore();
        fillList();
    } catch (const store::StoreError &e) {
        m_forms.reportFatal(e.message());
        EndProgram(1);
    }
    if (StoreConnection && StoreConnection->madeEmpty())
        m_forms.reportNewStore(StoreConnection->filePath());
    SyncSearchLanguageMenus();
    disableHindiBoxes();
    setPanelMode(PanelMode::Lookup);
    // A word given from outside is searched for; otherwise the search box
    // shows the first headword. Setting the text searches, as typing does.
    if (m_wordFromOutside) {
        m_c.txtsearch->setText(*m_wordFromOutside);
        m_wordFromOutside.reset();
    } else if (m_c.cmbmain->ListCount() > 0) {
        m_c.txtsearch->setText(searchTextFor(m_c.cmbmain->Text()));
    }
    selectWholeSearchText();
    // An empty table leaves an empty, usable window, not a notice that never goes.
    m_c.framedbloading->hide();
    focusSearchWhenActive();
}

// The search box takes the focus with its whole text selected, so that
// typing replaces the last search. A window not active yet keeps it as its
// focus control, which its activation then focuses: left without one, the
// activation that a window manager makes in its own time would focus the
// first control of the tab chain instead.
void DictWindow::focusSearchWhenActive()
{
    m_c.txtsearch->setFocus(Qt::ActiveWindowFocusReason);
    selectWholeSearchText();
}

void DictWindow::fillList()
{
    using namespace store;
    const TableQueries &q = *m_profile.queries;
    const Query headwords = plainQuery(q, q.listHeadwords);
    GradientListBox *list = m_c.cmbmain;
    // Usually being read since the program started; the first rows are
    // shown at once and the rest are taken as they come.
    std::shared_ptr<RowFeed> feed = TakePrefetchedColumn(headwords);
    if (!feed)
        feed = ReadListColumn(headwords);
    appendListRows(feed->Take(true));
    if (feed->Done()) {
        endOfList(*feed);
    } else {
        m_feed = feed;
        feed->SetNotify([this] {
            QMetaObject::invokeMethod(this, [this] { guarded([this] { takeMoreListRows(); }); },
                                      Qt::QueuedConnection);
        });
        // Rows that came before the notice was set are taken too.
        QMetaObject::invokeMethod(this, [this] { guarded([this] { takeMoreListRows(); }); }, Qt::QueuedConnection);
    }
    if (list->ListCount() > 0)
        list->SetListIndex(0);

    Recordset first;
    first.Open(plainQuery(q, q.firstTranslation), StoreConnection);
    if (!first.isEOF() && !first.Fields(0).isNull())
        showTranslation(m_c.lbltrans2, first.Fields(0).toString());
}

void DictWindow::appendListRows(const QStringList &rows)
{
    if (rows.isEmpty())
        return;
    GradientListBox *list = m_c.cmbmain;
    // Added at their places in the table's order, with one redraw for all.
    list->SetRedrawFlag(false);
    int k = list->ListCount();
    for (const QString &word : rows)
        list->AddItem(word, k++);
    list->SetRedrawFlag(true);
}

void DictWindow::endOfList(const store::RowFeed &feed)
{
    if (std::optional<store::StoreError> failure = feed.Failure())
        throw *failure;
    CheckSerialsUnbroken(StoreConnection, *m_profile.queries, m_c.cmbmain->ListCount());
    listCompleted();
#ifdef __GLIBC__
    // The rows came as one string each and now sit packed in the list; the
    // heap they were read into goes back to the system instead of lying idle
    // for the rest of the run.
    malloc_trim(0);
#endif
}

void DictWindow::takeMoreListRows()
{
    if (!m_feed)
        return;
    const std::shared_ptr<store::RowFeed> feed = m_feed;
    GradientListBox *list = m_c.cmbmain;
    // Whether what the search box holds was found among the rows so far; if
    // not, the first match may be among those coming now.
    const QString wanted = searchText();
    const bool found = list->ListCount() > 0 && list->List(list->TopIndex()).startsWith(wanted);
    appendListRows(feed->Take(false));
    if (feed->Done()) {
        m_feed.reset();
        try {
            endOfList(*feed);
        } catch (const store::StoreError &e) {
            m_forms.reportFatal(e.message());
            EndProgram(1);
        }
    }
    if (!found && !m_c.txtsearch->text().isEmpty() && m_mode == PanelMode::Lookup)
        txtsearch_Change();
}

void DictWindow::completeList()
{
    if (!m_feed)
        return;
    const std::shared_ptr<store::RowFeed> feed = m_feed;
    feed->SetNotify(nullptr);
    appendListRows(feed->Finish());
    m_feed.reset();
    endOfList(*feed);
}

void DictWindow::Form_Unload()
{
    CloseStore();
    m_forms.window(markerWindowName()).SetTop(m_profile.lastWindowMarker);
    try {
        for (const PlacementPair &pair : m_profile.savedAtUnload)
            SaveWindowSettings(kAppName, m_forms.window(pair.window), m_forms.option(pair.option));
        for (const QString &name : m_profile.optionsKeptAlone)
            SaveOptionValue(kAppName, m_forms.option(name));
    } catch (const std::runtime_error &e) {
        m_forms.reportFatal(QStringLiteral("The window placement could not be saved: %1.")
                                .arg(QString::fromStdString(e.what())));
    }
    EndProgram(0);
}

void DictWindow::runFirstActivationLater()
{
    if (!m_activated)
        QTimer::singleShot(0, this, [this] { guarded([this] { Form_Activate(); }); });
}

bool DictWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        runFirstActivationLater();
    return FormWindow::event(event);
}

void DictWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // A desktop without a window manager never activates a window; the
    // first showing counts as the first activation there.
    runFirstActivationLater();
}

void DictWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    guarded([this] { Form_Unload(); });
}

// ----- looking up -----

void DictWindow::lookUp(const QString &searchText)
{
    if (!m_activated) {
        m_wordFromOutside = searchText;
        return;
    }
    // The same text again still brings the list back to its match.
    const QString text = searchTextFor(searchText);
    if (m_c.txtsearch->text() == text)
        txtsearch_Change();
    else
        m_c.txtsearch->setText(text);
    // An add or edit panel keeps what is typed in it: the word waits in the
    // search box behind it.
    if (m_mode == PanelMode::Lookup)
        focusSearchWhenActive();
}

void DictWindow::showSerial(qint64 serial, bool fromFocus)
{
    using namespace store;
    try {
        Recordset rs;
        rs.LockType = adLockOptimistic;
        rs.CursorLocation = adUseClient;
        rs.CursorType = adOpenDynamic;
        rs.Open(serialQuery(*m_profile.queries, m_profile.queries->rowBySerial, serial), StoreConnection);
        if (rs.isEOF() && rs.isBOF()) {
            // Reported once: the list taking the focus back from the report
            // would otherwise report the same row again and again.
            if (fromFocus && serial == m_lastMissing)
                return;
            m_lastMissing = serial;
            frmMessage::instance().MessageBox(m_profile.notFoundMessage, 3, QStringLiteral("Warning"));
            return;
        }
        m_lastMissing = -1;
        m_lastFailed = -1;
        const QVariant translation = rs.Fields(m_profile.translationField);
        if (!translation.isNull())
            showTranslation(m_c.lbltrans2, translation.toString());
        const QVariant sno = rs.Fields(QStringLiteral("Sno"));
        const QString serialText = sno.toString();
        if (!sno.isNull() && m_c.txtwordno->text() != serialText)
            m_c.txtwordno->setText(serialText);
    } catch (const store::StoreError &e) {
        // The boxes never keep another word's translation as if it were
        // this one's. Said once per word, for the same reason as above.
        showTranslation(m_c.lbltrans2, QString());
        m_c.txtwordno->clear();
        if (fromFocus && serial == m_lastFailed)
            return;
        m_lastFailed = serial;
        frmMessage::instance().MessageBox(e.message(), 3, QStringLiteral("Error"));
    }
}

void DictWindow::showSelectedWord(bool fromFocus)
{
    // No word is selected for a moment while a changed word is put back in
    // its place: there is nothing to show then, and nothing to report.
    if (m_c.cmbmain->ListCount() == 0 || m_c.cmbmain->ListIndex() < 0)
        return;
    setBoxText(m_c.lblzoom2, m_c.cmbmain->Text());
    showSerial(m_c.cmbmain->ListIndex() + 1, fromFocus);
}

void DictWindow::cmbmain_Click() { showSelectedWord(false); }
void DictWindow::cmbmain_GotFocus() { showSelectedWord(true); }

void DictWindow::cmbmain_KeyDown(int &KeyCode, int &)
{
    cmbmain_Click();
    if (KeyCode == kKeyReturn) {
        // Enter steps to the next word: the list takes it as a Down key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_c.cmbmain;
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
    }
}

void DictWindow::selectWholeSearchText()
{
    // Selected from the end back to the start, so a long word shows its beginning.
    const int length = int(m_c.txtsearch->text().size());
    m_c.txtsearch->setSelection(length, -length);
}

QString DictWindow::searchText() const
{
    const QString t = m_c.txtsearch->text();
    return m_profile.lowerCaseSearch ? t.toLower() : t;
}

bool DictWindow::searchAndScroll()
{
    GradientListBox *list = m_c.cmbmain;
    if (list->ListCount() == 0)
        return false;
    int found = 0;
    bool matched = true;
    if (m_romanSearch) {
        // The list waits where it is until the Roman spellings are indexed;
        // the search is made again then.
        if (!m_indexes->index(HeadwordIndexes::Roman)) {
            m_indexes->want(HeadwordIndexes::Roman);
            return true;
        }
        found = romanFirst(m_c.txtsearch->text(), &matched);
    } else {
        const QString wanted = searchText();
        found = list->BinarySearch(wanted);
        matched = list->List(found).startsWith(wanted);
    }
    // A search that finds the word already at the top leaves the list as it
    // is; scrolling to it again would only repaint the same rows.
    if (found != list->TopIndex())
        list->DisplayFrom(found);
    return matched;
}

void DictWindow::txtsearch_Change()
{
    // Devanagari arriving in a box of Roman letters is taken as its Roman spelling.
    if (m_romanSearch && ContainsDevanagari(m_c.txtsearch->text())) {
        m_c.txtsearch->setText(QString::fromLatin1(RomanKey(m_c.txtsearch->text())));
        return;
    }
    const bool matched = searchAndScroll();
    if (m_c.cmbmain->ListCount() == 0)
        return;
    setBoxText(m_c.lblzoom2, m_c.cmbmain->Text());
    showSerial(m_c.cmbmain->TopIndex() + 1, false);
    showSearchOutcome(matched);
}

bool DictWindow::txtsearch_KeyDown(int KeyCode, int Shift)
{
    GradientListBox *list = m_c.cmbmain;
    const int top = list->TopIndex();
    bool handled = false;
    if (KeyCode == kKeyReturn || KeyCode == kKeyDown) {
        list->setFocus(Qt::OtherFocusReason);
        if (list->ListCount() > 0)
            list->SetListIndex(top);
        handled = true;
    }
    if (KeyCode == kKeyA && Shift == kShiftCtrl) {
        selectWholeSearchText();
        handled = true;
    }
    searchAndScroll();
    return handled;
}

void DictWindow::txtsearch_KeyPress()
{
    // The character itself is translated by the box's key rule afterwards.
    searchAndScroll();
}

// Whether a key is the shortcut of one of the window's menu commands. A box
// would claim some of them for itself (under X11 a line edit takes Ctrl+E as
// "end of line", a text box Ctrl+F as "forward"): the menu comes first.
bool DictWindow::isMenuShortcut(const QKeyEvent *key) const
{
    const QKeySequence pressed(key->keyCombination());
    for (const QAction *action : m_menu) {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    }
    return false;
}

bool DictWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.cmbmain && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copySelectedHeadword();
        return true;
    }
    // A plain character belongs to the search box, which would claim it from
    // the shortcuts only after comparing it with every standard key binding.
    if (watched == m_c.txtsearch && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::KeypadModifier)
            && key->key() < Qt::Key_Escape
            && typesCharacter(key)) {
            key->accept();
            return true;
        }
    }
    // Any other key that is a menu shortcut: left unclaimed, the override
    // lets the shortcut reach the menu. Characters typed in the search box,
    // the one box typed into at every lookup, never get this far.
    // A translation shown cut is copied whole.
    if (watched == m_c.lbltrans2 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) && wholeCutTranslationSelected(m_c.lbltrans2)) {
        copyWholeTranslation();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched != m_c.txtsearch && watched->isWidgetType()
        && entryBoxEvent(static_cast<QWidget *>(watched), event))
        return true;
    if (watched == m_c.txtsearch && event->type() == QEvent::FocusOut)
        closeSuggestions();
    if (watched == m_c.txtsearch && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // "Did you mean", while it shows, has the arrows, Enter and Escape.
        if (m_suggestions && m_suggestions->handleKey(key))
            return true;
        if (txtsearch_KeyDown(keyCodeOf(key), shiftOf(key)))
            return true;
        // Tab into the list arrives at the word found, as Enter does, not at
        // one selected before the search scrolled it out of view.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && m_c.cmbmain->ListCount() > 0)
            m_c.cmbmain->SetListIndex(m_c.cmbmain->TopIndex());
        if (typesCharacter(key))
            txtsearch_KeyPress();
    }
    return FormWindow::eventFilter(watched, event);
}

void DictWindow::copyWholeTranslation()
{
    const QString whole = wholeTranslation(m_c.lbltrans2);
    if (m_profile.translationField.compare(QLatin1String("Hindi_word"), Qt::CaseInsensitive) == 0)
        QGuiApplication::clipboard()->setMimeData(UnicodeCopy::mimeDataFor(whole));
    else
        QGuiApplication::clipboard()->setText(whole);
}

// A Hindi headword leaves as Devanagari, with its Kruti Dev text alongside.
void DictWindow::copySelectedHeadword()
{
    GradientListBox *list = m_c.cmbmain;
    if (list->ListCount() == 0 || list->ListIndex() < 0)
        return;
    const QString headword = list->Text();
    if (m_profile.englishHeadword()) {
        QGuiApplication::clipboard()->setText(headword);
    } else {
        QGuiApplication::clipboard()->setMimeData(UnicodeCopy::mimeDataFor(headword));
    }
}

// ----- commands -----

void DictWindow::setPanelMode(PanelMode mode)
{
    const bool lookup = mode == PanelMode::Lookup;
    m_mode = mode;
    if (!lookup) {
        closeSuggestions();
        m_noMatch->show(false);
    }
    SetHeight(lookup ? m_profile.heightTwips : m_profile.editHeightTwips);
    m_c.frmmain->setVisible(lookup);
    m_c.frameaddword->setVisible(mode == PanelMode::Adding);
    m_c.frameeditword->setVisible(mode == PanelMode::Editing);
    m_c.frakeyboard1->setVisible(!lookup);
}

void DictWindow::showTwin()
{
    setPanelMode(PanelMode::Lookup);
    hide();
    DictWindow &twin = m_forms.window(m_profile.twinName);
    twin.show();
    twin.raise();
    twin.activateWindow();
    if (twin.activated())
        twin.focusSearchWhenActive();
}

void DictWindow::mnuenglish_Click() { showTwin(); }
void DictWindow::mnuhindi_Click() { showTwin(); }

void DictWindow::Imagee2h_Click()
{
    if (m_profile.switchItem == QLatin1String("mnuenglish"))
        mnuenglish_Click();
    else
        mnuhindi_Click();
}

void DictWindow::lblImage2_Click() { Imagee2h_Click(); }

void DictWindow::mnufind_Click()
{
    if (m_mode == PanelMode::Adding)
        cmdcancel_Click();
    if (m_mode == PanelMode::Editing)
        cmdeditcancel_Click();
    m_c.txtsearch->setFocus(Qt::ShortcutFocusReason);
    selectWholeSearchText();
}

void DictWindow::mnuexit_Click()
{
    frmMessage::instance().MessageBox(QStringLiteral("Do you really want to exit"), 1, QStringLiteral("Information"));
    if (frmMessage::instance().MessageBox_OutPut() == 1)
        m_forms.endWithoutSaving();
}

void DictWindow::mnucontent_Click()
{
    // The desktop's viewer opens the page, and reports a missing one itself.
    QDesktopServices::openUrl(QUrl::fromLocalFile(shippedPath(QStringLiteral("help/index.html"))));
}

void DictWindow::mnuabtdict_Click() { InformationWindows::instance().showAboutDictionary(); }
void DictWindow::mnuauthor_Click() { InformationWindows::instance().showAboutAuthor(this); }
void DictWindow::mnucontact_Click() { InformationWindows::instance().showContact(); }

void DictWindow::mnudevngri_Click()
{
    m_forms.option(QStringLiteral("Optdevnagari")).setChecked(true);
    m_forms.setSearchLanguageMarks();
}

void DictWindow::mnuslphonetic_Click()
{
    m_forms.option(QStringLiteral("Optphonetic")).setChecked(true);
    m_forms.setSearchLanguageMarks();
}

void DictWindow::mnuphonetic_Click()
{
    showPhoneticKeyboardChart();
}

void DictWindow::mnudevnagari_Click()
{
    showDevanagariKeyboardChart();
}

void DictWindow::SyncSearchLanguageMenus()
{
    m_forms.setSearchLanguageMarks();
}

} // namespace nivra
