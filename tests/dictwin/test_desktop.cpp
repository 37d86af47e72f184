// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X server with a window manager, where what the
// offscreen platform never shows happens: the manager activates windows in
// its own time and gives the focus its own way, and a line edit claims
// Emacs-style keys (Ctrl+E "end of line") for itself.
#include "dictfixture.h"

#include "dictwin/dictcontrols.h"
#include "shell/twips.h"
#include "store/connection.h"
#include "store/storeconfig.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QWindow>

using namespace nivra;

namespace {

// A temporary store and a settings file holding the given text, for a start
// of the program's own (not the fixture's, which starts without settings).
class StoredStart
{
public:
    explicit StoredStart(const QByteArray &settingsText)
        : m_settings(SettingsStore(QStringLiteral("Nivra")).fileName())
    {
        qputenv("NIVRA_STORE_DIR", m_store.path().toLocal8Bit());
        // Made before the start, which then has no new store to tell of.
        store::Connection made;
        made.Open(store::storeConnectionString());
        QDir().mkpath(QFileInfo(m_settings).path());
        QFile file(m_settings);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(settingsText);
    }
    ~StoredStart()
    {
        CloseStore();
        QFile::remove(m_settings);
        qunsetenv("NIVRA_STORE_DIR");
    }

private:
    QTemporaryDir m_store;
    QString m_settings;
};

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    // Whichever window comes up, at the start or by a switch, the search box
    // has the focus with its whole text selected: typing replaces it.
    void theSearchBoxHasTheFocusWheneverAWindowComesUp()
    {
        DictFixture f(hindiPairs(5), {{"apple", "lsc"}, {"boat", "uko"}});
        DictWindow &hindi = f.hindi();
        const auto searchReady = [](DictWindow &w) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTRY_VERIFY(w.activated());
            QLineEdit *search = w.controls().txtsearch;
            QTRY_COMPARE(QApplication::focusWidget(), search);
            QVERIFY(!search->text().isEmpty());
            QCOMPARE(search->selectedText(), search->text());
        };
        // As the program starts: shown, and activated by the manager.
        searchReady(hindi);
        QTest::keyClick(hindi.controls().txtsearch, Qt::Key_E, Qt::ControlModifier);
        searchReady(f.english());
        QTest::keyClick(f.english().controls().txtsearch, Qt::Key_H, Qt::ControlModifier);
        searchReady(hindi);
    }

    // The windows' fixed sizes are their outer sizes, frame included, and
    // the settings read back what was set while the window stays put.
    void theWindowsHaveTheirFixedOuterSize()
    {
        DictFixture f(hindiPairs(5), {{"apple", "lsc"}, {"boat", "uko"}});
        for (DictWindow *w : {&f.hindi(), &f.english()}) {
            if (w == &f.english())
                f.hindi().menuItem(QStringLiteral("mnuenglish"))->trigger();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_VERIFY(w->activated());
            const QSize outer = twipsToPixels(w->profile().widthTwips, w->profile().heightTwips);
            // Once the manager has framed it, the frame is inside the size.
            QTRY_VERIFY(w->geometry().height() < w->frameGeometry().height());
            QTRY_COMPARE(w->frameGeometry().size(), outer);
            QCOMPARE(w->Width(), w->profile().widthTwips);
            QCOMPARE(w->Height(), w->profile().heightTwips);
        }
    }

    // A window put back where it was stored reads back the same place and
    // size, so that a start and a close that move nothing change nothing.
    void aRestoredWindowReadsBackItsStoredPlace()
    {
        StoredStart start("[frmdict]\nLeft=1500\nTop=1200\nWidth=7170\nHeight=8340\nWindowState=0\n");
        DictForms forms;
        forms.start();
        DictWindow &w = forms.frmdict();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(w.activated());
        QTRY_VERIFY(w.geometry().height() < w.frameGeometry().height()); // framed
        QTRY_COMPARE(w.frameGeometry().size(), twipsToPixels(7170, 8340));
        QCOMPARE(w.Left(), 1500.0);
        QCOMPARE(w.Top(), 1200.0);
        QCOMPARE(w.Width(), 7170.0);
        QCOMPARE(w.Height(), 8340.0);
    }

    // A window stored minimised comes back minimised, its words loaded.
    void aStoredMinimisedWindowStartsMinimised()
    {
        StoredStart start("[frmdict]\nLeft=1500\nTop=1200\nWidth=7170\nHeight=8340\nWindowState=1\n");
        DictForms forms;
        forms.start();
        DictWindow &w = forms.frmdict();
        QTRY_VERIFY(w.activated());
        QTest::qWait(500); // time for a manager to map it, and to undo that wrongly
        QVERIFY(w.isVisible());
        QVERIFY(w.windowState() & Qt::WindowMinimized);
        QCOMPARE(w.windowHandle()->windowStates() & Qt::WindowMinimized, Qt::WindowMinimized);
        // Brought up, it has its designed size.
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        QTRY_COMPARE(w.frameGeometry().size(), twipsToPixels(7170, 8340));
    }

    // Hindi selected in a box is offered to other programs (the X11 primary
    // selection, pasted with the middle button) as Devanagari.
    void aHindiSelectionIsOfferedAsDevanagari()
    {
        DictFixture f(hindiPairs(5), {{"apple", "lsc"}, {"boat", "uko"}});
        DictWindow &w = f.hindi();
        DictFixture::activate(w);
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QLineEdit *search = w.controls().txtsearch;
        search->setFocus();
        search->setText(QStringLiteral("ikuh"));
        search->setCursorPosition(0);
        // Selected as a user does, which makes the box offer its own text.
        QTest::keyClick(search, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(search->selectedText(), QStringLiteral("ikuh"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("पानी"));
    }

    void everyShortcutAnswersFromEveryBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("panel");
        const QList<QPair<const char *, const char *>> boxes{
            {"txtsearch", "lookup"},    {"cmbmain", "lookup"},      {"lbltrans2", "lookup"},
            {"txthindiword", "add"},   {"txtengword", "add"},      {"txtNo", "add"},
            {"txtedithindi", "edit"},  {"txtediteng", "edit"},     {"txteditno", "edit"},
        };
        for (const char *window : {"frmdict", "frmengdict"}) {
            for (const auto &b : boxes)
                QTest::newRow(QByteArray(window) + " " + b.first) << window << b.first << b.second;
        }
    }
    void everyShortcutAnswersFromEveryBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, panel);
        DictFixture f(hindiPairs(5), {{"apple", "lsc"}, {"boat", "uko"}});
        DictWindow &w = window == QLatin1String("frmdict") ? f.hindi() : f.english();
        DictFixture::activate(w);
        if (panel == QLatin1String("add")) {
            w.mnuaddnew_Click();
        } else if (panel == QLatin1String("edit")) {
            w.controls().cmbmain->SetListIndex(0);
            w.cmbmain_DblClick();
        }
        QWidget *target = w.findChild<QWidget *>(box);
        QVERIFY(target && target->isVisible());
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(target->hasFocus());

        // Only whether each shortcut reaches its command is asked here; the
        // commands themselves are tested with their windows.
        QStringList missed;
        int tried = 0;
        for (QAction *action : w.findChildren<QAction *>()) {
            if (action->shortcut().isEmpty() || !action->isEnabled())
                continue;
            QObject::disconnect(action, &QAction::triggered, &w, nullptr);
            QSignalSpy triggered(action, &QAction::triggered);
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            ++tried;
            if (triggered.count() != 1)
                missed.append(action->shortcut().toString());
        }
        QCOMPARE(tried, 7);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(", "))));
        QCOMPARE(QApplication::focusWidget(), target);
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
