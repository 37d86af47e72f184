// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmmessage.h"
#include "dialogs/units.h"
#include "shell/twips.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QStringList kIcons = {"imgQuestion", "imgInfo", "imgCritical"};
const QStringList kButtons = {"cmdyes", "cmdok", "cmdno"};

QStringList visibleChildren(QWidget *window, const QStringList &names)
{
    QStringList visible;
    for (const QString &name : names) {
        auto *child = window->findChild<QWidget *>(name);
        if (child && child->isVisible())
            visible << name;
    }
    return visible;
}

// Hands the next message window to `act` once it is on screen and active.
// Should a check fail, the window is closed anyway so the test never hangs.
void onNextMessage(std::function<void(QDialog *)> act)
{
    QTimer::singleShot(0, [act] {
        QPointer<QDialog> window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window) {
            QFAIL("no message window is open");
            return;
        }
        if (QTest::qWaitForWindowActive(window))
            act(window);
        else
            QFAIL("message window never became active");
        if (window && window->isVisible()) {
            qWarning("message window left open by the check; closing it");
            window->done(QDialog::Rejected);
        }
    });
}

// Performs one answer the way a user would: a click, or a key sent to the
// widget that has the focus, or the title bar's close box.
void perform(QDialog *window, const QString &action)
{
    if (action == "yes" || action == "no" || action == "ok") {
        auto *button = window->findChild<QPushButton *>("cmd" + action);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == "enter" || action == "escape") {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, action == "enter" ? Qt::Key_Return : Qt::Key_Escape);
    } else if (action == "tab enter") {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (action == "closebox") {
        window->close();
    } else {
        QFAIL(qPrintable("unknown action " + action));
    }
}

} // namespace

class FrmMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationDisplayName("Nivra Test Title");
    }

    void styleDecidesIconButtonsCaptionAndFocus_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("focus");

        QTest::newRow("question: Yes and No, focus on No")
            << 1 << "Information" << "Information" << "Do you really want to exit"
            << QStringList{"imgQuestion"} << QStringList{"cmdyes", "cmdno"} << "cmdno";
        QTest::newRow("notice: OK only")
            << 2 << "Information" << "Information" << "No Record Found"
            << QStringList{"imgInfo"} << QStringList{"cmdok"} << "cmdok";
        QTest::newRow("error report: OK only")
            << 3 << "Warning" << "Warning" << "Unknown error. Plz restart the software"
            << QStringList{"imgCritical"} << QStringList{"cmdok"} << "cmdok";
        QTest::newRow("empty title: the application's title")
            << 2 << "" << "Nivra Test Title" << "No Such Serial Number"
            << QStringList{"imgInfo"} << QStringList{"cmdok"} << "cmdok";
        QTest::newRow("style 0: window as built, all buttons, no icon")
            << 0 << "Ignored" << "Message" << "Label1" << QStringList{} << kButtons << "cmdno";
        QTest::newRow("style 4: window as built, all buttons, no icon")
            << 4 << "Ignored" << "Message" << "Label1" << QStringList{} << kButtons << "cmdno";
    }

    void styleDecidesIconButtonsCaptionAndFocus()
    {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, icons);
        QFETCH(QStringList, buttons);
        QFETCH(QString, focus);

        frmMessage box;
        box.setBeep([] {});
        bool seen = false;
        onNextMessage([&](QDialog *window) {
            seen = true;
            QCOMPARE(window->windowTitle(), caption);
            QCOMPARE(window->findChild<QLabel *>("lblMessage")->text(), text);
            QCOMPARE(visibleChildren(window, kIcons), icons);
            QCOMPARE(visibleChildren(window, kButtons), buttons);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            for (const QString &name : buttons)
                QCOMPARE(window->findChild<QPushButton *>(name)->toolTip(),
                         window->findChild<QPushButton *>(name)->text());
            QTest::mouseClick(window->findChild<QPushButton *>(buttons.first()), Qt::LeftButton);
        });
        box.MessageBox(style == 0 || style == 4 ? "not shown" : text, style, title);
        QVERIFY(seen);
    }

    void answerCodeFollowsTheButtons_data()
    {
        QTest::addColumn<QStringList>("steps"); // "<style> <action>"
        QTest::addColumn<QList<int>>("outputs"); // MessageBox_OutPut after each step

        QTest::newRow("first dialog of the run closed by OK") << QStringList{"2 ok"} << QList<int>{0};
        QTest::newRow("Yes") << QStringList{"1 yes"} << QList<int>{1};
        QTest::newRow("No") << QStringList{"1 no"} << QList<int>{2};
        QTest::newRow("No, then Yes") << QStringList{"1 no", "1 yes"} << QList<int>{2, 1};
        QTest::newRow("OK after No still reports No")
            << QStringList{"1 no", "2 ok"} << QList<int>{2, 2};
        QTest::newRow("OK after Yes still reports Yes")
            << QStringList{"1 yes", "3 ok"} << QList<int>{1, 1};
        QTest::newRow("Enter at once on a question answers No")
            << QStringList{"1 yes", "1 enter"} << QList<int>{1, 2};
        QTest::newRow("Tab from No to Yes, then Enter answers Yes")
            << QStringList{"1 no", "1 tab enter"} << QList<int>{2, 1};
        QTest::newRow("Escape on a question answers No")
            << QStringList{"1 yes", "1 escape"} << QList<int>{1, 2};
        QTest::newRow("close box on a question answers No")
            << QStringList{"1 yes", "1 closebox"} << QList<int>{1, 2};
        QTest::newRow("Enter on a notice closes it, answer unchanged")
            << QStringList{"1 yes", "2 enter"} << QList<int>{1, 1};
        QTest::newRow("Escape on a notice closes it, answer unchanged")
            << QStringList{"1 yes", "3 escape"} << QList<int>{1, 1};
        QTest::newRow("close box on a notice, answer unchanged")
            << QStringList{"1 no", "2 closebox"} << QList<int>{2, 2};
        QTest::newRow("unknown style: Enter answers No")
            << QStringList{"1 yes", "5 enter"} << QList<int>{1, 2};
    }

    void answerCodeFollowsTheButtons()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, outputs);

        frmMessage box;
        box.setBeep([] {});
        for (int i = 0; i < steps.size(); ++i) {
            const QString style = steps[i].section(' ', 0, 0);
            const QString action = steps[i].section(' ', 1);
            onNextMessage([action](QDialog *window) { perform(window, action); });
            box.MessageBox("Message " + QString::number(i), style.toInt(), "Title");
            QCOMPARE(box.MessageBox_OutPut(), outputs[i]);
            QCOMPARE(box.MessageBox_OutPut(), outputs[i]); // reading does not change it
        }
    }

    void everyMessageBeepsOnceAsItOpens()
    {
        frmMessage box;
        int beeps = 0;
        box.setBeep([&beeps] { ++beeps; });
        for (int style : {1, 2, 3, 9}) {
            const int before = beeps;
            onNextMessage([&](QDialog *window) {
                QCOMPARE(beeps, before + 1);
                window->close();
            });
            box.MessageBox("Beep", style, "Title");
        }
        QCOMPARE(beeps, 4);
    }

    void isApplicationModalParentlessAndCentred()
    {
        frmMessage box;
        box.setBeep([] {});
        onNextMessage([](QDialog *window) {
            QVERIFY(window->isModal());
            QCOMPARE(window->windowModality(), Qt::ApplicationModal);
            QCOMPARE(window->parentWidget(), nullptr);
            QCOMPARE(window->size(), nivra::twipsToPixels(4200, 1500));
            const QPoint screenCentre = window->screen()->availableGeometry().center();
            QVERIFY((window->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
            QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
            window->close();
        });
        box.MessageBox("Centred", 2, "Title");
    }

    void longMessageGrowsTheWindowAboveTheButtons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        QTest::newRow("one line") << "No Record Found" << false;
        QTest::newRow("many lines") << QString("A message far too long for one line. ").repeated(12)
                                    << true;
    }

    void longMessageGrowsTheWindowAboveTheButtons()
    {
        QFETCH(QString, text);
        QFETCH(bool, grows);

        frmMessage box;
        box.setBeep([] {});
        onNextMessage([&](QDialog *window) {
            const auto *label = window->findChild<QLabel *>("lblMessage");
            const auto *ok = window->findChild<QPushButton *>("cmdok");
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            QVERIFY(label->geometry().bottom() < ok->geometry().top());
            QVERIFY(ok->geometry().bottom() < window->height());
            QCOMPARE(window->height() > nivra::twipsToPixelsY(1500), grows);
            window->close();
        });
        box.MessageBox(text, 2, "Title");
    }
};

QTEST_MAIN(FrmMessageTest)
#include "test_frmmessage.moc"
