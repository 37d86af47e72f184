// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmaboutauthor.h"
#include "dialogs/frmaboutdict.h"
#include "dialogs/frmcontact.h"
#include "dialogs/informationwindows.h"
#include "dialogs/productinfo.h"
#include "dialogs/weblink.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

InformationWindow *showWindow(const QString &name, const QWidget *owner = nullptr)
{
    InformationWindows &windows = InformationWindows::instance();
    if (name == "frmaboutdict")
        return windows.showAboutDictionary();
    if (name == "frmaboutauthor")
        return windows.showAboutAuthor(owner);
    return windows.showContact();
}

} // namespace

class InformationWindowsTest : public QObject
{
    Q_OBJECT

private:
    QList<QUrl> m_opened;

    void addWindowRows()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("About Dictionary") << "frmaboutdict";
        QTest::newRow("About Author") << "frmaboutauthor";
        QTest::newRow("Contact Us") << "frmcontact";
    }

private slots:
    void initTestCase()
    {
        // Never start a real browser from a test.
        dialogs::setUrlOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
    }

    void init()
    {
        m_opened.clear();
        qunsetenv("NIVRA_SITE_ADDRESS");
        qunsetenv("NIVRA_CONTACT_ADDRESS");
        InformationWindows::instance().setWordCountSource({});
    }

    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<InformationWindow *>(w))
                delete w;
    }

    void closesByItselfAfterItsInterval_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("interval");
        QTest::newRow("About Dictionary") << "frmaboutdict" << "About Dictionary" << 50000;
        QTest::newRow("About Author") << "frmaboutauthor" << "About Author" << 25000;
        QTest::newRow("Contact Us") << "frmcontact" << "Contact Us" << 50000;
    }

    void closesByItselfAfterItsInterval()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, interval);

        QPointer<InformationWindow> window = showWindow(name);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->isModal());
        auto *timer = window->findChild<QTimer *>("Timer1");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), interval);
        QVERIFY(timer->isActive());

        timer->setInterval(20); // restarts the running period, shortened for the test
        QTRY_VERIFY(!window);
    }

    void closesOnOkEnterAndEscape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        for (const char *name : {"frmaboutdict", "frmaboutauthor", "frmcontact"}) {
            for (const char *action : {"click OK", "Enter", "Escape"})
                QTest::addRow("%s, %s", name, action) << name << action;
        }
        QTest::newRow("frmcontact, Enter in the address box") << "frmcontact" << "Enter in Text1";
        QTest::newRow("frmcontact, Escape in the address box") << "frmcontact" << "Escape in Text1";
    }

    void closesOnOkEnterAndEscape()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);

        QPointer<InformationWindow> window = showWindow(name);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *ok = window->findChild<QPushButton *>("cmdok");
        QCOMPARE(QApplication::focusWidget(), ok);

        if (action == "click OK") {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (action.endsWith("in Text1")) {
            auto *text1 = window->findChild<QLineEdit *>("Text1");
            text1->setFocus();
            QTest::keyClick(text1, action.startsWith("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            QTest::keyClick(ok, action == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        }
        QTRY_VERIFY(!window);
    }

    void otherKeysKeepTheWindowOpen()
    {
        QPointer<InformationWindow> window = showWindow("frmaboutauthor");
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
    }

    void siteLabelOpensTheSiteOnceAndCloses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address"); // empty: the default
        QTest::addColumn<QString>("opened");  // empty: nothing may be opened

        for (const auto &[name, label] : {std::pair{"frmaboutdict", "Label11"},
                                          std::pair{"frmcontact", "Label3"}}) {
            QTest::addRow("%s, default site", name)
                << name << label << "" << "https://" + product::siteAddress();
            QTest::addRow("%s, address with its own scheme", name)
                << name << label << "http://mirror.example.net/nivra"
                << "http://mirror.example.net/nivra";
            QTest::addRow("%s, a file address is refused", name)
                << name << label << "file:///etc/passwd" << "";
            QTest::addRow("%s, a script address is refused", name)
                << name << label << "javascript:alert(1)" << "";
        }
    }

    void siteLabelOpensTheSiteOnceAndCloses()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(QString, opened);

        if (!address.isEmpty())
            qputenv("NIVRA_SITE_ADDRESS", address.toUtf8());
        QPointer<InformationWindow> window = showWindow(name);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *site = window->findChild<QLabel *>(label);
        QVERIFY(site);
        QCOMPARE(site->text(), product::siteAddress());
        QCOMPARE(site->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(site, Qt::LeftButton);
        QTRY_VERIFY(!window);
        QCOMPARE(m_opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    void contactAddressCanBeSelectedAndCopied()
    {
        qputenv("NIVRA_CONTACT_ADDRESS", "letters@mirror.example.net");
        QPointer<InformationWindow> window = showWindow("frmcontact");
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *text1 = window->findChild<QLineEdit *>("Text1");
        QCOMPARE(text1->text(), QString("letters@mirror.example.net"));
        QVERIFY(text1->isReadOnly());

        QApplication::clipboard()->clear();
        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("letters@mirror.example.net"));
        QTest::keyClick(text1, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(text1->text(), QString("letters@mirror.example.net"));
    }

    void aboutDictionaryShowsTheLiveWordCounts_data()
    {
        QTest::addColumn<bool>("hasSource");
        QTest::addColumn<bool>("known");
        QTest::newRow("counts from the store") << true << true;
        QTest::newRow("store cannot count") << true << false;
        QTest::newRow("no source wired") << false << false;
    }

    void aboutDictionaryShowsTheLiveWordCounts()
    {
        QFETCH(bool, hasSource);
        QFETCH(bool, known);

        int asked = 0;
        if (hasSource) {
            InformationWindows::instance().setWordCountSource(
                [&asked, known]() -> std::optional<WordCounts> {
                    ++asked;
                    if (!known)
                        return std::nullopt;
                    return WordCounts{25431, 40127};
                });
        }
        QPointer<InformationWindow> window = showWindow("frmaboutdict");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto text = [&](const char *name) {
            return window->findChild<QLabel *>(name)->text();
        };
        const QLocale locale;
        const QString unknown = QStringLiteral("\u2014");
        QCOMPARE(text("lblCurrentHindiWords"), known ? locale.toString(25431) : unknown);
        QCOMPARE(text("lblCurrentEnglishWords"), known ? locale.toString(40127) : unknown);
        QCOMPARE(text("lblCurrentTotalWords"), known ? locale.toString(65558) : unknown);
        QCOMPARE(text("lblCurrentVersion"), product::currentVersion().version);
        QCOMPARE(asked, hasSource ? 1 : 0);
    }

    void openAboutDictionaryFollowsTheStore()
    {
        WordCounts counts{10, 20};
        InformationWindows::instance().setWordCountSource(
            [&counts]() -> std::optional<WordCounts> { return counts; });
        QPointer<InformationWindow> window = showWindow("frmaboutdict");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *total = window->findChild<QLabel *>("lblCurrentTotalWords");
        QCOMPARE(total->text(), QLocale().toString(30));

        counts.hindi = 11; // a word was added
        InformationWindows::instance().refreshWordCounts();
        QCOMPARE(window->findChild<QLabel *>("lblCurrentHindiWords")->text(), QLocale().toString(11));
        QCOMPARE(total->text(), QLocale().toString(31));

        window->close();
        QTRY_VERIFY(!window);
        InformationWindows::instance().refreshWordCounts(); // no window open: nothing to do
    }

    void showingAnOpenWindowReusesItAndAClosedOneIsNew()
    {
        int asked = 0;
        InformationWindows::instance().setWordCountSource([&asked]() -> std::optional<WordCounts> {
            ++asked;
            return WordCounts{1, 2};
        });
        QPointer<InformationWindow> first = showWindow("frmaboutdict");
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(showWindow("frmaboutdict"), first.data());
        QCOMPARE(asked, 1);

        first->close();
        QTRY_VERIFY(!first);
        QPointer<InformationWindow> second = showWindow("frmaboutdict");
        QVERIFY(second);
        QVERIFY(second->findChild<QTimer *>("Timer1")->isActive());
        QCOMPARE(asked, 2);
    }

    void windowsAreCentred_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onOwner");
        QTest::newRow("About Dictionary on the screen") << "frmaboutdict" << false;
        QTest::newRow("Contact Us on the screen") << "frmcontact" << false;
        QTest::newRow("About Author on its owner") << "frmaboutauthor" << true;
        QTest::newRow("About Author without owner: the screen") << "frmaboutauthor" << false;
    }

    void windowsAreCentred()
    {
        QFETCH(QString, name);
        QFETCH(bool, onOwner);

        QWidget owner;
        owner.setGeometry(40, 60, 700, 560);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        QPointer<InformationWindow> window = showWindow(name, onOwner ? &owner : nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint centre = onOwner ? owner.frameGeometry().center()
                                      : window->screen()->availableGeometry().center();
        QVERIFY2((window->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("window centre %1,%2 expected %3,%4")
                                .arg(window->frameGeometry().center().x())
                                .arg(window->frameGeometry().center().y())
                                .arg(centre.x())
                                .arg(centre.y())));
        QCOMPARE(window->parentWidget(), nullptr);
    }
};

QTEST_MAIN(InformationWindowsTest)
#include "test_informationwindows.moc"
