// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and correcting word pairs in both dictionary windows, through the
// windows' own widgets, on a temporary store.
#include "dictfixture.h"

#include "dialogs/frmaboutdict.h"
#include "dialogs/informationwindows.h"
#include "dictwin/clickablepicture.h"
#include "dictwin/dictcontrols.h"
#include "dictwin/entrybox.h"
#include "input/onscreenkeyboard.h"
#include "shell/twips.h"
#include "store/connection.h"
#include "store/storeconfig.h"
#include "store/wordpairs.h"
#include "dialogs/frmmessage.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <unistd.h>

using namespace nivra;

namespace {

DictFixture::Pairs englishPairs(int count)
{
    DictFixture::Pairs pairs;
    for (int i = 0; i < count; ++i)
        pairs.append({QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("'kCn %1").arg(i + 1)});
    return pairs;
}

// Both windows' tables start with `count` pairs.
struct Setup
{
    explicit Setup(int count)
        : f(hindiPairs(count), englishPairs(count))
    {
    }
    DictFixture f;
};

DictWindow &windowNamed(DictFixture &f, const QString &name)
{
    return name == QLatin1String("frmdict") ? f.hindi() : f.english();
}

// Opens the window as the user sees it: the Hindi window first, the
// English one through its switch command.
DictWindow &open(DictFixture &f, const QString &name)
{
    DictFixture::activate(f.hindi());
    if (name == QLatin1String("frmengdict")) {
        f.hindi().menuItem(QStringLiteral("mnuenglish"))->trigger();
        DictFixture::activate(f.english());
    }
    return windowNamed(f, name);
}

bool englishHeadword(const DictWindow &w) { return w.profile().englishHeadword(); }
QWidget *addHead(DictWindow &w) { return englishHeadword(w) ? w.controls().txtengword : w.controls().txthindiword; }
QWidget *addTrans(DictWindow &w) { return englishHeadword(w) ? w.controls().txthindiword : w.controls().txtengword; }
QWidget *editHead(DictWindow &w) { return englishHeadword(w) ? w.controls().txtediteng : w.controls().txtedithindi; }
QWidget *editTrans(DictWindow &w) { return englishHeadword(w) ? w.controls().txtedithindi : w.controls().txtediteng; }

// One row as the store holds it, read through a connection of its own:
// (headword, translation), or nothing.
std::optional<QPair<QString, QString>> storedRow(const DictWindow &w, qint64 sno)
{
    using namespace store;
    auto c = std::make_shared<Connection>();
    c->Open(storeConnectionString());
    Recordset rs;
    const TableQueries &q = *w.profile().queries;
    rs.Open(serialQuery(q, q.rowBySerial, sno), c);
    if (rs.isEOF())
        return std::nullopt;
    return QPair<QString, QString>(rs.Fields(w.profile().headwordField).toString(),
                                   rs.Fields(w.profile().translationField).toString());
}

qint64 storedCount(const DictWindow &w)
{
    auto c = std::make_shared<store::Connection>();
    c->Open(store::storeConnectionString());
    return store::LargestSerial(c, *w.profile().queries);
}

QStringList listItems(const DictWindow &w)
{
    QStringList items;
    for (int i = 0; i < w.controls().cmbmain->ListCount(); ++i)
        items.append(w.controls().cmbmain->List(i));
    return items;
}

// Answers every message dialog with OK as it opens and keeps its text.
class Messages : public QObject
{
public:
    Messages()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            auto *label = dialog->findChild<QWidget *>(QStringLiteral("lblMessage"));
            texts.append(label ? label->property("text").toString() : QString());
            if (auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("cmdok")))
                ok->click();
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

void press(QWidget *box, Qt::Key key)
{
    box->setFocus();
    QTest::keyClick(box, key);
}

void doubleClickItem(DictWindow &w, int index)
{
    GradientListBox *list = w.controls().cmbmain;
    list->DisplayFrom(index);
    const QPoint at = list->ItemRect(index).center();
    QVERIFY(!at.isNull());
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list, Qt::LeftButton, Qt::NoModifier, at);
    // What the clicks leave queued (the list's focus) runs as on the desktop.
    QTest::qWait(10);
}

// Opens the edit panel on the first word, or the add panel.
void openPanel(DictWindow &w, bool editing)
{
    if (editing)
        doubleClickItem(w, 0);
    else
        w.mnuaddnew_Click();
}

void addWindowColumn()
{
    QTest::addColumn<QString>("window");
}

} // namespace

class WordEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        frmMessage::instance().setBeep({});
    }

    void addingOnAnEmptyTableGivesWordOneAndItemZero_data()
    {
        addWindowColumn();
        QTest::newRow("Hindi to English") << "frmdict";
        QTest::newRow("English to Hindi") << "frmengdict";
    }
    void addingOnAnEmptyTableGivesWordOneAndItemZero()
    {
        QFETCH(QString, window);
        DictFixture f({}, {});
        DictWindow &w = open(f, window);
        const DictControls &c = w.controls();
        QVERIFY(w.menuItem(QStringLiteral("mnuaddnew"))->isEnabled());

        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Adding);
        QCOMPARE(c.txtNo->text(), QStringLiteral("1"));
        QVERIFY(c.txtNo->isReadOnly());
        QTRY_VERIFY(addHead(w)->hasFocus());
        QCOMPARE(w.Height(), w.profile().editHeightTwips);
        QVERIFY(c.frameaddword->isVisible() && c.frakeyboard1->isVisible());
        const Place &keyboard = w.profile().editKeyboard;
        QCOMPARE(c.frakeyboard1->geometry(), twipsRect(keyboard.left, keyboard.top, keyboard.width, keyboard.height));
        const Place &panel = w.profile().addPanel.place;
        QCOMPARE(c.frameaddword->geometry(), twipsRect(panel.left, panel.top, panel.width, panel.height));
        QVERIFY(!c.frmmain->isVisible() && !c.frameeditword->isVisible());
        QVERIFY(c.txthindiword->isEnabled() && !c.txtedithindi->isEnabled());

        // The English headword is typed with capitals and stored lower-cased;
        // the Hindi window keeps its English translation as typed.
        setEntryText(c.txthindiword, QStringLiteral("fcYyh"));
        c.txtengword->setFocus();
        QTest::keyClicks(c.txtengword, "Cat");
        QCOMPARE(entryText(c.txtengword), QStringLiteral("Cat"));
        press(addTrans(w), Qt::Key_Return);

        const QString head = englishHeadword(w) ? QStringLiteral("cat") : QStringLiteral("fcYyh");
        const QString trans = englishHeadword(w) ? QStringLiteral("fcYyh") : QStringLiteral("Cat");
        QCOMPARE(storedRow(w, 1), std::make_optional(qMakePair(head, trans)));
        QCOMPARE(listItems(w), QStringList{head});
        QCOMPARE(c.cmbmain->ListIndex(), 0);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(w.Height(), w.profile().heightTwips);
        QVERIFY(c.frmmain->isVisible() && !c.frameaddword->isVisible() && !c.frakeyboard1->isVisible());
        QCOMPARE(entryText(c.txthindiword), QString());
        QCOMPARE(entryText(c.txtengword), QString());
        QVERIFY(!c.txthindiword->isEnabled() && !c.txtedithindi->isEnabled());
        QCOMPARE(c.lbltrans2->toPlainText(), trans);
        QTRY_VERIFY(c.cmbmain->hasFocus());

        // The new word is found by a search, typed in capitals in the English window.
        if (englishHeadword(w)) {
            c.txtsearch->setFocus();
            QTest::keyClicks(c.txtsearch, "CA");
            QCOMPARE(c.lbltrans2->toPlainText(), trans);
            QCOMPARE(c.txtwordno->text(), QStringLiteral("1"));
        }
    }

    // A new word goes to the end, selected in the last screenful; a
    // headword already there is stored again under its own number; the
    // open "About Dictionary" counts it.
    void aNewWordIsTheLastItemSelectedAndCounted_data()
    {
        addWindowColumn();
        QTest::newRow("Hindi to English") << "frmdict";
        QTest::newRow("English to Hindi") << "frmengdict";
    }
    void aNewWordIsTheLastItemSelectedAndCounted()
    {
        QFETCH(QString, window);
        Setup s(40);
        DictWindow &w = open(s.f, window);
        const DictControls &c = w.controls();
        frmaboutdict *about = InformationWindows::instance().showAboutDictionary();
        auto *counted = about->findChild<QLabel *>(englishHeadword(w) ? QStringLiteral("lblCurrentEnglishWords")
                                                                      : QStringLiteral("lblCurrentHindiWords"));
        QCOMPARE(counted->text(), QStringLiteral("40"));

        c.lblimageadd->clicked();
        QCOMPARE(c.txtNo->text(), QStringLiteral("41"));
        const QString duplicate = c.cmbmain->List(2);
        setEntryText(addHead(w), duplicate);
        setEntryText(addTrans(w), QStringLiteral(" second sense "));
        QTest::mouseClick(c.cmdsave, Qt::LeftButton);

        QCOMPARE(c.cmbmain->ListCount(), 41);
        QCOMPARE(c.cmbmain->List(40), duplicate);
        QCOMPARE(c.cmbmain->List(2), duplicate);
        QCOMPARE(c.cmbmain->ListIndex(), 40);
        QCOMPARE(c.cmbmain->TopIndex(), 41 - c.cmbmain->VisibleRowCount());
        QVERIFY(!c.cmbmain->ItemRect(40).isEmpty());
        QCOMPARE(storedRow(w, 41), std::make_optional(qMakePair(duplicate, QStringLiteral(" second sense "))));
        QCOMPARE(storedRow(w, 3)->first, duplicate);
        QCOMPARE(counted->text(), QStringLiteral("41"));
        about->close();
    }

    // Empty boxes are filled first, the headword's before the
    // translation's; a headword of blanks or line breaks counts as empty,
    // a translation of blanks as filled, and blanks around a headword stay.
    void emptyBoxesMoveTheFocusAndWriteNothing_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("trans");
        QTest::addColumn<int>("focused"); // 0 headword box, 1 translation box, -1 written
        for (const char *win : {"frmdict", "frmengdict"}) {
            for (bool editing : {false, true}) {
                const QByteArray tag = QByteArray(win) + (editing ? " edit " : " add ");
                QTest::newRow(tag + "both empty") << win << editing << "" << "" << 0;
                QTest::newRow(tag + "translation empty") << win << editing << "vkx" << "" << 1;
                QTest::newRow(tag + "headword empty") << win << editing << "" << "x" << 0;
                QTest::newRow(tag + "headword of blanks") << win << editing << "   " << "x" << 0;
                QTest::newRow(tag + "headword of line breaks") << win << editing << "\n\r\n" << "x" << 0;
                QTest::newRow(tag + "translation of blanks") << win << editing << " dye " << "  " << -1;
            }
        }
    }
    void emptyBoxesMoveTheFocusAndWriteNothing()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        QFETCH(QString, head);
        QFETCH(QString, trans);
        QFETCH(int, focused);
        Setup s(5);
        DictWindow &w = open(s.f, window);
        if (editing) {
            doubleClickItem(w, 1);
            QCOMPARE(w.panelMode(), DictWindow::PanelMode::Editing);
        } else {
            w.mnuaddnew_Click();
        }
        QWidget *headBox = editing ? editHead(w) : addHead(w);
        QWidget *transBox = editing ? editTrans(w) : addTrans(w);
        setEntryText(headBox, head);
        setEntryText(transBox, trans);
        QWidget *elsewhere = editing ? w.controls().cmdupdate : w.controls().cmdsave;
        elsewhere->setFocus();
        QTest::mouseClick(static_cast<QPushButton *>(elsewhere), Qt::LeftButton);

        const qint64 row = editing ? 2 : 6;
        if (focused < 0) {
            const QString stored = englishHeadword(w) ? head.toLower() : head;
            QCOMPARE(storedRow(w, row), std::make_optional(qMakePair(stored, trans)));
            QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
            return;
        }
        QCOMPARE(w.panelMode(), editing ? DictWindow::PanelMode::Editing : DictWindow::PanelMode::Adding);
        QTRY_VERIFY((focused == 0 ? headBox : transBox)->hasFocus());
        QCOMPARE(entryText(headBox), head);
        QCOMPARE(storedCount(w), 5);
        QCOMPARE(storedRow(w, 2), std::make_optional(qMakePair(listItems(w).at(1), englishHeadword(w)
                                                                   ? QStringLiteral("'kCn 2") : QStringLiteral("english 2"))));
    }

    // Enter saves or updates and Escape cancels, from either box of either
    // panel, as the panel's buttons do; the caret lands at the end of a box
    // that takes the focus.
    void enterWritesAndEscapeCancelsFromEitherBox_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("fromHeadword");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("button");
        for (const char *win : {"frmdict", "frmengdict"}) {
            for (bool editing : {false, true}) {
                for (bool fromHead : {true, false}) {
                    for (bool enter : {true, false}) {
                        const QByteArray tag = QByteArray(win) + (editing ? " edit" : " add")
                            + (fromHead ? " headword box" : " translation box") + (enter ? " Enter" : " Escape");
                        QTest::newRow(tag) << win << editing << fromHead << enter << false;
                    }
                }
                for (bool enter : {true, false}) {
                    const QByteArray tag = QByteArray(win) + (editing ? " edit" : " add")
                        + (enter ? (editing ? " Update button" : " Save button") : " Cancel button");
                    QTest::newRow(tag) << win << editing << true << enter << true;
                }
            }
        }
    }
    void enterWritesAndEscapeCancelsFromEitherBox()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        QFETCH(bool, fromHeadword);
        QFETCH(bool, enter);
        Setup s(5);
        DictWindow &w = open(s.f, window);
        Messages messages;
        if (editing)
            doubleClickItem(w, 3);
        else
            w.mnuaddnew_Click();
        QWidget *head = editing ? editHead(w) : addHead(w);
        QWidget *trans = editing ? editTrans(w) : addTrans(w);
        setEntryText(head, QStringLiteral("xyz"));
        setEntryText(trans, QStringLiteral("abc"));
        QWidget *box = fromHeadword ? head : trans;
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        auto *line = qobject_cast<QLineEdit *>(box);
        if (line) {
            QCOMPARE(line->cursorPosition(), 3);
            QVERIFY(!line->hasSelectedText());
        }
        QFETCH(bool, button);
        const DictControls &c = w.controls();
        if (button)
            QTest::mouseClick(enter ? (editing ? c.cmdupdate : c.cmdsave) : (editing ? c.cmdeditcancel : c.cmdcancel),
                              Qt::LeftButton);
        else
            QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Escape);

        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        const qint64 row = editing ? 4 : 6;
        const auto typed = std::make_optional(qMakePair(QStringLiteral("xyz"), QStringLiteral("abc")));
        if (enter) {
            QCOMPARE(storedRow(w, row), typed);
        } else {
            QCOMPARE(storedCount(w), 5);
            QVERIFY(storedRow(w, row) != typed);
        }
        QCOMPARE(entryText(head), QString());
        QCOMPARE(entryText(trans), QString());
        QCOMPARE(w.controls().cmbmain->ListCount(), enter && !editing ? 6 : 5);
        QTRY_VERIFY(w.controls().cmbmain->hasFocus());
        QTest::qWait(20);
        QCOMPARE(messages.texts, QStringList());
    }

    // Tab walks each panel's controls in the window's own order.
    void tabWalksEachPanelInItsOrder_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Hindi to English, add") << "frmdict" << false
                                              << QStringList{"txthindiword", "txtNo", "txtengword", "cmdsave", "cmdcancel"};
        QTest::newRow("Hindi to English, edit") << "frmdict" << true
                                               << QStringList{"txteditno", "txtedithindi", "txtediteng", "cmdupdate", "cmdeditcancel"};
        QTest::newRow("English to Hindi, add") << "frmengdict" << false
                                              << QStringList{"txtengword", "txthindiword", "cmdsave", "cmdcancel", "txtNo"};
        QTest::newRow("English to Hindi, edit") << "frmengdict" << true
                                               << QStringList{"txteditno", "txtediteng", "txtedithindi", "cmdupdate", "cmdeditcancel"};
    }
    void tabWalksEachPanelInItsOrder()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        QFETCH(QStringList, order);
        Setup s(5);
        DictWindow &w = open(s.f, window);
        openPanel(w, editing);
        QWidget *box = w.findChild<QWidget *>(order.first());
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, order);
    }

    // The add command opens and closes its panel from the menu, its
    // shortcut and the picture; Modify and Find close what is open, and a
    // switch to the twin keeps what was typed for the way back.
    void theCommandsOpenAndCloseThePanels()
    {
        Setup s(5);
        DictWindow &w = open(s.f, QStringLiteral("frmdict"));
        const DictControls &c = w.controls();
        Messages messages;

        w.menuItem(QStringLiteral("mnuaddnew"))->trigger();
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Adding);
        setEntryText(c.txthindiword, QStringLiteral("typed"));
        QTest::keyClick(c.txthindiword, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(entryText(c.txthindiword), QString());

        c.lblimageadd->clicked();
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Adding);
        c.lblimageadd->clicked();
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);

        // Modify a Word closes the add panel and only explains.
        w.mnuaddnew_Click();
        setEntryText(c.txthindiword, QStringLiteral("typed"));
        QTest::keyClick(c.txthindiword, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Please double click the word which you want to edit.")});
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(entryText(c.txthindiword), QString());
        QCOMPARE(w.focusWidget(), c.cmbmain);

        // Find closes the edit panel as its Cancel does.
        DictFixture::activate(w);
        doubleClickItem(w, 2);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Editing);
        QTest::keyClick(c.txtediteng, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(c.txteditno->text(), QString());
        QTRY_VERIFY(c.txtsearch->hasFocus());

        // To the twin and back: the lookup panel shows, the add panel keeps its text.
        w.mnuaddnew_Click();
        setEntryText(c.txthindiword, QStringLiteral("kept"));
        QTest::keyClick(c.txthindiword, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(s.f.english().isVisible());
        s.f.english().menuItem(QStringLiteral("mnuhindi"))->trigger();
        QTRY_VERIFY(w.isVisible());
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(w.Height(), w.profile().heightTwips);
        w.mnuaddnew_Click();
        QCOMPARE(entryText(c.txthindiword), QStringLiteral("kept"));
        QCOMPARE(storedCount(w), 5);
    }

    // The pair double-clicked opens in the edit panel; an update writes
    // that row and puts the word back in its place, selected at the top.
    void anUpdateReplacesThePairInPlace_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("changeHeadword");
        QTest::newRow("Hindi to English, translation only") << "frmdict" << false;
        QTest::newRow("Hindi to English, headword") << "frmdict" << true;
        QTest::newRow("English to Hindi, translation only") << "frmengdict" << false;
        QTest::newRow("English to Hindi, headword") << "frmengdict" << true;
    }
    void anUpdateReplacesThePairInPlace()
    {
        QFETCH(QString, window);
        QFETCH(bool, changeHeadword);
        Setup s(40);
        DictWindow &w = open(s.f, window);
        const DictControls &c = w.controls();
        Messages messages;
        const QStringList before = listItems(w);
        const auto untouched = storedRow(w, 7);

        doubleClickItem(w, 5);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Editing);
        QCOMPARE(c.txteditno->text(), QStringLiteral("6"));
        QVERIFY(c.txteditno->isReadOnly());
        QCOMPARE(entryText(editHead(w)), before.at(5));
        const auto stored = storedRow(w, 6);
        QCOMPARE(entryText(editTrans(w)), stored->second);
        QTRY_VERIFY(editHead(w)->hasFocus());
        if (auto *line = qobject_cast<QLineEdit *>(editHead(w)))
            QCOMPARE(line->cursorPosition(), int(before.at(5).size()));
        QVERIFY(c.txtedithindi->isEnabled() && !c.txthindiword->isEnabled());
        QCOMPARE(w.Height(), w.profile().editHeightTwips);

        const QString head = changeHeadword ? QStringLiteral("Renamed Word") : before.at(5);
        setEntryText(editHead(w), head);
        setEntryText(editTrans(w), QStringLiteral("new sense"));
        QTest::mouseClick(c.cmdupdate, Qt::LeftButton);

        const QString listed = englishHeadword(w) ? head.toLower() : head;
        QStringList expected = before;
        expected[5] = listed;
        QCOMPARE(listItems(w), expected);
        QCOMPARE(storedRow(w, 6), std::make_optional(qMakePair(listed, QStringLiteral("new sense"))));
        QCOMPARE(storedRow(w, 7), untouched);
        QCOMPARE(storedCount(w), 40);
        QCOMPARE(c.cmbmain->ListIndex(), 5);
        QCOMPARE(c.cmbmain->TopIndex(), 5);
        QCOMPARE(c.lbltrans2->toPlainText(), QStringLiteral("new sense"));
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QVERIFY(!c.txtedithindi->isEnabled());
        // The focus arriving after the word was put back finds it selected.
        QTRY_VERIFY(c.cmbmain->hasFocus());
        QTest::qWait(30);
        QCOMPARE(messages.texts, QStringList());
    }

    // A word whose row has gone from the store cannot be edited: the user
    // is told, and the list stays in view and usable.
    // Over-long texts are refused before anything is written, and what was
    // typed stays in the panel. A translation is measured in the bytes it
    // takes: 30,000 dashes of Kruti Dev (code 151) take three each.
    void overLongTextsAreRefused_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("said");
        QTest::newRow("headword") << "frmdict" << QString(1001, QLatin1Char('d')) << "lotus" << "at most 1000";
        QTest::newRow("translation") << "frmengdict" << "dash" << QString(30000, QChar(0x2014)) << "at most 64 KiB";
    }
    void overLongTextsAreRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, head);
        QFETCH(QString, translation);
        QFETCH(QString, said);
        Setup s(3);
        DictWindow &w = open(s.f, window);
        w.mnuaddnew_Click();
        setEntryText(addHead(w), head);
        setEntryText(addTrans(w), translation);
        const qint64 before = storedCount(w);
        Messages messages;
        QTest::mouseClick(w.controls().cmdsave, Qt::LeftButton);
        QTRY_VERIFY(!messages.texts.isEmpty());
        QVERIFY2(messages.texts.first().contains(said), qPrintable(messages.texts.first()));
        QCOMPARE(storedCount(w), before);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Adding);
        QCOMPARE(entryText(addHead(w)), head);
        QCOMPARE(entryText(addTrans(w)), translation);
        // Within the limits, the pair is saved.
        setEntryText(addHead(w), head.left(1000));
        setEntryText(addTrans(w), translation.left(20000));
        QTest::mouseClick(w.controls().cmdsave, Qt::LeftButton);
        QCOMPARE(storedCount(w), before + 1);
    }

    // The run's first write is preceded by a safety copy of the store as it
    // was, its owner's alone; later writes leave the copy be. A copy that
    // cannot be made is said, and the word is saved all the same.
    void aSafetyCopyPrecedesTheFirstWrite_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("made") << false;
        QTest::newRow("a folder in its way") << true;
    }
    void aSafetyCopyPrecedesTheFirstWrite()
    {
        QFETCH(bool, blocked);
        Setup s(3);
        DictWindow &w = open(s.f, QStringLiteral("frmdict"));
        const QString store = store::storeFilePath();
        const QString backup = store + QStringLiteral(".bak");
        if (blocked)
            QVERIFY(QDir().mkdir(backup));
        const auto bytes = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes(store);
        Messages messages;
        for (const char *word : {"dey", "dye"}) {
            w.mnuaddnew_Click();
            setEntryText(addHead(w), QString::fromLatin1(word));
            setEntryText(addTrans(w), QStringLiteral("lotus"));
            QTest::mouseClick(w.controls().cmdsave, Qt::LeftButton);
            QTRY_COMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        }
        QCOMPARE(storedCount(w), 5);
        if (blocked) {
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts.first().contains(QStringLiteral("safety copy")), qPrintable(messages.texts.first()));
        } else {
            QCOMPARE(messages.texts, QStringList());
            QCOMPARE(bytes(backup), before);
            QCOMPARE(QFile::permissions(backup) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
        }
        QCOMPARE(QDir(QFileInfo(store).absolutePath()).entryList({QStringLiteral(".*part*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void aDoubleClickOnAMissingRowStaysInTheList_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("message");
        QTest::newRow("Hindi to English") << "frmdict" << "No Record Found";
        QTest::newRow("English to Hindi") << "frmengdict" << "No Such Serial Number";
    }
    void aDoubleClickOnAMissingRowStaysInTheList()
    {
        QFETCH(QString, window);
        QFETCH(QString, message);
        Setup s(5);
        DictWindow &w = open(s.f, window);
        Messages messages;
        {
            store::Connection other;
            other.Open(store::storeConnectionString());
            // Another program, with the store's protection taken away.
            other.execute(englishHeadword(w) ? "DROP TRIGGER Dicteng_no_delete; DELETE FROM Dicteng WHERE Sno = 5"
                                             : "DROP TRIGGER dict_no_delete; DELETE FROM dict WHERE Sno = 5");
        }
        doubleClickItem(w, 4);
        QTRY_VERIFY(messages.texts.contains(message));
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QVERIFY(w.controls().frmmain->isVisible());
        // A desktop activates the window again when the message closes; the
        // list is the control it gives the focus to.
        QCOMPARE(w.focusWidget(), w.controls().cmbmain);
        DictFixture::activate(w);
        QTest::keyClick(w.controls().cmbmain, Qt::Key_Up);
        QCOMPARE(w.controls().cmbmain->ListIndex(), 3);
    }

    // A write the store refuses leaves the store, the list and the counts
    // as they were, keeps the panel with everything typed, and says why.
    void aRefusedWriteKeepsEverything_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        for (const char *win : {"frmdict", "frmengdict"}) {
            for (bool editing : {false, true}) {
                const QByteArray tag = QByteArray(win) + (editing ? " update, " : " save, ");
                QTest::newRow(tag + "store locked by another program") << win << editing << "locked" << "in use by another program";
                QTest::newRow(tag + "journal cannot be made") << win << editing << "journal" << "cannot be written";
                if (!editing)
                    QTest::newRow(tag + "store file read-only") << win << editing << "readonly" << "cannot be written";
            }
            QTest::newRow(QByteArray(win) + " update, row gone") << win << true << "gone" << "no longer in the store";
        }
    }
    void aRefusedWriteKeepsEverything()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        if (fault == QLatin1String("readonly") && geteuid() == 0)
            QSKIP("file permissions do not hold for root");
        Setup s(10);
        DictWindow &w = open(s.f, window);
        const DictControls &c = w.controls();
        const QString path = store::storeFilePath();
        const char *table = englishHeadword(w) ? "Dicteng" : "dict";
        if (fault == QLatin1String("readonly"))
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        // The last word, so that a row removed behind the program's back leaves no gap.
        if (editing)
            doubleClickItem(w, 9);
        else
            w.mnuaddnew_Click();
        QCOMPARE(w.panelMode(), editing ? DictWindow::PanelMode::Editing : DictWindow::PanelMode::Adding);
        const QStringList before = listItems(w);
        const auto storedBefore = storedRow(w, 10);
        const auto rowsBefore = storedCount(w);

        std::unique_ptr<store::Connection> other;
        if (fault == QLatin1String("locked")) {
            other = std::make_unique<store::Connection>();
            other->Open(store::storeConnectionString());
            other->execute("BEGIN IMMEDIATE");
        } else if (fault == QLatin1String("journal")) {
            QVERIFY(QDir().mkdir(path + QStringLiteral("-journal")));
        } else if (fault == QLatin1String("gone")) {
            store::Connection deleter;
            deleter.Open(store::storeConnectionString());
            deleter.execute(QByteArray("DROP TRIGGER ").append(table).append("_no_delete; DELETE FROM ").append(table)
                                .append(" WHERE Sno = 10").constData());
        }

        setEntryText(editing ? editHead(w) : addHead(w), QStringLiteral("kept word"));
        setEntryText(editing ? editTrans(w) : addTrans(w), QStringLiteral("kept sense"));
        const QString number = editing ? c.txteditno->text() : c.txtNo->text();
        Messages messages;
        QTest::mouseClick(editing ? c.cmdupdate : c.cmdsave, Qt::LeftButton);

        QTRY_VERIFY(!messages.texts.isEmpty());
        QTest::qWait(20);
        QVERIFY2(messages.texts.size() == 1, qPrintable(messages.texts.join(QLatin1Char('|'))));
        QVERIFY2(messages.texts.first().contains(said), qPrintable(messages.texts.first()));
        QCOMPARE(w.panelMode(), editing ? DictWindow::PanelMode::Editing : DictWindow::PanelMode::Adding);
        QCOMPARE(entryText(editing ? editHead(w) : addHead(w)), QStringLiteral("kept word"));
        QCOMPARE(entryText(editing ? editTrans(w) : addTrans(w)), QStringLiteral("kept sense"));
        QCOMPARE(editing ? c.txteditno->text() : c.txtNo->text(), number);
        QCOMPARE(listItems(w), before);

        // Once the cause is gone, the same button writes what was kept.
        other.reset();
        QDir().rmdir(path + QStringLiteral("-journal"));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(storedCount(w), fault == QLatin1String("gone") ? rowsBefore - 1 : rowsBefore);
        if (fault != QLatin1String("gone"))
            QCOMPARE(storedRow(w, editing ? 10 : 11), editing ? storedBefore : std::nullopt);
        if (fault == QLatin1String("gone") || fault == QLatin1String("readonly"))
            return; // the row is not coming back; a read-only connection stays one
        QTest::mouseClick(editing ? c.cmdupdate : c.cmdsave, Qt::LeftButton);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        const QString head = QStringLiteral("kept word");
        QCOMPARE(storedRow(w, editing ? 10 : 11), std::make_optional(qMakePair(head, QStringLiteral("kept sense"))));
        QCOMPARE(w.controls().cmbmain->List(editing ? 9 : 10), head);
    }

    // A second copy of the program that takes the proposed number first
    // never has its pair overwritten: the number moves on, the user is told,
    // and the next Save brings the other copy's word into the list as well.
    void aNumberTakenMeanwhileMovesOn_data()
    {
        addWindowColumn();
        QTest::newRow("Hindi to English") << "frmdict";
        QTest::newRow("English to Hindi") << "frmengdict";
    }
    void aNumberTakenMeanwhileMovesOn()
    {
        QFETCH(QString, window);
        Setup s(10);
        DictWindow &w = open(s.f, window);
        const DictControls &c = w.controls();
        w.mnuaddnew_Click();
        QCOMPARE(c.txtNo->text(), QStringLiteral("11"));
        {
            store::Connection other;
            other.Open(store::storeConnectionString());
            other.execute(englishHeadword(w) ? "INSERT INTO Dicteng VALUES (11, 'theirs', 'mudk')"
                                             : "INSERT INTO dict VALUES (11, 'mudk', 'theirs')");
        }
        const QString theirs = englishHeadword(w) ? QStringLiteral("theirs") : QStringLiteral("mudk");
        setEntryText(addHead(w), QStringLiteral("mine"));
        setEntryText(addTrans(w), QStringLiteral("my sense"));
        Messages messages;
        QTest::mouseClick(c.cmdsave, Qt::LeftButton);
        QTRY_COMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(QStringLiteral("11")) && messages.texts.first().contains(QStringLiteral("12")),
                 qPrintable(messages.texts.first()));
        QCOMPARE(c.txtNo->text(), QStringLiteral("12"));
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Adding);
        QCOMPARE(entryText(addHead(w)), QStringLiteral("mine"));
        QCOMPARE(c.cmbmain->ListCount(), 10);
        QCOMPARE(storedRow(w, 11)->first, theirs);

        QTest::mouseClick(c.cmdsave, Qt::LeftButton);
        QCOMPARE(w.panelMode(), DictWindow::PanelMode::Lookup);
        QCOMPARE(storedRow(w, 11)->first, theirs);
        QCOMPARE(storedRow(w, 12), std::make_optional(qMakePair(QStringLiteral("mine"), QStringLiteral("my sense"))));
        QCOMPARE(c.cmbmain->ListCount(), 12);
        QCOMPARE(c.cmbmain->List(10), theirs);
        QCOMPARE(c.cmbmain->List(11), QStringLiteral("mine"));
        QCOMPARE(c.cmbmain->ListIndex(), 11);
    }

    // Devanagari pasted into a Hindi entry box arrives as Kruti Dev text.
    void unicodePastedIntoAHindiBoxArrivesAsKrutiDev_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("editing");
        QTest::newRow("Hindi to English, add") << "frmdict" << false;
        QTest::newRow("Hindi to English, edit") << "frmdict" << true;
        QTest::newRow("English to Hindi, add") << "frmengdict" << false;
        QTest::newRow("English to Hindi, edit") << "frmengdict" << true;
    }
    void unicodePastedIntoAHindiBoxArrivesAsKrutiDev()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        Setup s(5);
        DictWindow &w = open(s.f, window);
        openPanel(w, editing);
        QWidget *hindi = editing ? w.controls().txtedithindi : w.controls().txthindiword;
        setEntryText(hindi, QString());
        hindi->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("कार्य"));
        QTest::keyClick(hindi, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entryText(hindi), QStringLiteral("dk;Z"));
    }
};

QTEST_MAIN(WordEntryTest)
#include "test_wordentry.moc"
