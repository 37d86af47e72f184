#include "dictwin/dictwindow.h"

#include "dictwin/dictforms.h"
#include "shell/programend.h"
#include "shell/singleinstance.h"
#include "shell/twips.h"
#include "shell/windowsettings.h"
#include "store/erpstore.h"
#include "store/storeerror.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <stdexcept>

namespace nivra {

namespace {
const QString kAppName = QStringLiteral("Nivra");
}

DictWindow::DictWindow(const DictProfile &profile, DictForms &forms)
    : m_profile(profile)
    , m_forms(forms)
{
    setObjectName(profile.name);
    setWindowTitle(profile.caption);
    setCentralWidget(new QWidget(this));

    // The option buttons hold their values from the first line of the load
    // handler on; the panel that shows them places them.
    for (const QString &name : profile.options) {
        auto *button = new QRadioButton(centralWidget());
        button->setObjectName(name);
        button->setChecked(name == profile.optionSelectedAtStart);
        button->hide();
        m_options.append(button);
    }
    centreOnPrimaryScreen();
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

void DictWindow::Form_Load()
{
    if (m_profile.startsProgram) {
        // Reading the twin's Top loads it, and its own load handler runs first.
        DictWindow &twin = m_forms.window(markerWindowName());
        if (&twin != this && twin.Top() == kEnglishWindowFirstMarker) {
            twin.show();
            twin.activateWindow();
            m_hiddenAtLoad = true;
            hide();
        }
    }
    for (const PlacementPair &pair : m_profile.restoredAtLoad)
        RestoreWindowSettings(kAppName, m_forms.window(pair.window), m_forms.option(pair.option));

    if (m_profile.startsProgram && m_forms.instance() && m_forms.instance()->PrevInstance())
        ActivatePreviousInstance();

    SetHeight(m_profile.heightTwips);
    SetWidth(m_profile.widthTwips);
}

void DictWindow::ActivatePreviousInstance()
{
    // The earlier copy shows its own window; this one ends without saving.
    if (m_forms.instance()->activatePrevious())
        EndProgram(0);
}

void DictWindow::Form_Activate()
{
    if (m_activated)
        return;
    m_activated = true;
    try {
        OpenStore();
    } catch (const store::StoreError &e) {
        m_forms.reportFatal(e.message());
        EndProgram(1);
    }
}

void DictWindow::Form_Unload()
{
    CloseStore();
    m_forms.window(markerWindowName()).SetTop(m_profile.lastWindowMarker);
    try {
        for (const PlacementPair &pair : m_profile.savedAtUnload)
            SaveWindowSettings(kAppName, m_forms.window(pair.window), m_forms.option(pair.option));
    } catch (const std::runtime_error &e) {
        m_forms.reportFatal(QStringLiteral("The window placement could not be saved: %1.")
                                .arg(QString::fromStdString(e.what())));
    }
    EndProgram(0);
}

bool DictWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Let the activation finish before the store is opened.
        QTimer::singleShot(0, this, [this] {
            try {
                Form_Activate();
            } catch (const ProgramEnded &) {
            }
        });
    }
    return FormWindow::event(event);
}

void DictWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // A desktop without a window manager never activates a window; the
    // first showing counts as the first activation there.
    if (!m_activated) {
        QTimer::singleShot(0, this, [this] {
            try {
                Form_Activate();
            } catch (const ProgramEnded &) {
            }
        });
    }
}

void DictWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    try {
        Form_Unload();
    } catch (const ProgramEnded &) {
    }
}

} // namespace nivra
