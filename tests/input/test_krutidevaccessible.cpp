// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace nivra;

namespace {

QFont krutiFont() { return QFont(QStringLiteral("Kruti Dev 010"), 14); }

template <typename Box>
std::unique_ptr<Box> krutiBox(const QString &text)
{
    auto box = std::make_unique<Box>();
    box->setFont(krutiFont());
    ExposeKrutiDevBox(box.get());
    if constexpr (std::is_same_v<Box, QLineEdit>)
        box->setText(text);
    else
        box->setPlainText(text);
    return box;
}

} // namespace

class TestKrutiDevAccessible : public QObject {
    Q_OBJECT
private slots:
    // A Hindi box reads as Devanagari through its value and its text
    // interface, in a single-line and a multi-line box alike.
    void boxTextReadsAsDevanagari_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("kruti");
        QTest::addColumn<QString>("unicode");
        for (bool multi : {false, true}) {
            QTest::addRow("%s words", multi ? "multi-line" : "line")
                << multi << QStringLiteral("fdrkc dey") << QStringLiteral("किताब कमल");
            QTest::addRow("%s reph and half forms", multi ? "multi-line" : "line")
                << multi << QStringLiteral("/keZ fgUnh") << QStringLiteral("धर्म हिन्दी");
        }
        QTest::newRow("lines") << true << QStringLiteral("ikuh\ndey") << QStringLiteral("पानी\nकमल");
    }
    void boxTextReadsAsDevanagari()
    {
        QFETCH(bool, multiLine);
        QFETCH(QString, kruti);
        QFETCH(QString, unicode);
        std::unique_ptr<QWidget> box;
        if (multiLine)
            box = krutiBox<QPlainTextEdit>(kruti);
        else
            box = krutiBox<QLineEdit>(kruti);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Value), unicode);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(unicode.size()));
        QCOMPARE(text->text(0, text->characterCount()), unicode);
        int start = -1, end = -1;
        const QString firstWord = text->textAtOffset(1, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(firstWord, unicode.section(QRegularExpression(QStringLiteral("\\s")), 0, 0));
    }

    // The caret and the selection are told, and set, in Unicode positions.
    void caretAndSelectionInUnicode()
    {
        auto box = krutiBox<QLineEdit>(QStringLiteral("fdrkc dey"));
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box.get())->textInterface();
        box->setCursorPosition(5);
        QCOMPARE(text->cursorPosition(), 5);
        box->setSelection(6, 3);
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(qMakePair(start, end), qMakePair(6, 9));
        // A word with the i-sign: its Kruti Dev is one piece longer at the front.
        box->setText(QStringLiteral("ikuh fdrkc"));
        text->setSelection(0, 5, 10);
        QCOMPARE(box->selectedText(), QStringLiteral("fdrkc"));
        text->setCursorPosition(4);
        QCOMPARE(box->cursorPosition(), 4);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(text->selectionCount(), 0);
    }

    // A screen reader's edits arrive in Unicode and land as Kruti Dev.
    void editsThroughTheScreenReader()
    {
        auto box = krutiBox<QLineEdit>(QStringLiteral("fdrkc dey"));
        QAccessibleEditableTextInterface *edit = QAccessible::queryAccessibleInterface(box.get())->editableTextInterface();
        QVERIFY(edit);
        edit->replaceText(6, 9, QStringLiteral("पानी"));
        QCOMPARE(box->text(), QStringLiteral("fdrkc ikuh"));
        edit->insertText(0, QStringLiteral("नई "));
        QCOMPARE(box->text(), QStringLiteral("ubZ fdrkc ikuh"));
        edit->deleteText(0, 3);
        QCOMPARE(box->text(), QStringLiteral("fdrkc ikuh"));
    }

    void readOnlyBoxIsNotEditable()
    {
        auto box = krutiBox<QPlainTextEdit>(QStringLiteral("lsc"));
        box->setReadOnly(true);
        const QAccessible::State state = QAccessible::queryAccessibleInterface(box.get())->state();
        QVERIFY(state.readOnly);
        QVERIFY(!state.editable);
        QVERIFY(!QAccessible::queryAccessibleInterface(box.get())->editableTextInterface());
        QVERIFY(state.multiLine);
    }

    // Labels and buttons drawn in Kruti Dev are named in Devanagari; others
    // keep what Qt gives them.
    void captionsNamedInDevanagari()
    {
        QWidget root;
        auto *label = new QLabel(QStringLiteral("fgUnh 'kCn"), &root);
        label->setFont(krutiFont());
        auto *option = new QRadioButton(QStringLiteral("QksusfVd"), &root);
        option->setFont(krutiFont());
        auto *button = new QPushButton(QStringLiteral("&lsc"), &root);
        button->setFont(krutiFont());
        auto *english = new QLabel(QStringLiteral("Search Word"), &root);
        NameKrutiDevCaptions(&root);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), QStringLiteral("हिन्दी शब्द"));
        QCOMPARE(QAccessible::queryAccessibleInterface(option)->text(QAccessible::Name), QStringLiteral("फोनेटिक"));
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), QStringLiteral("सेब"));
        QCOMPARE(english->accessibleName(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(english)->text(QAccessible::Name), QStringLiteral("Search Word"));
    }
};

QTEST_MAIN(TestKrutiDevAccessible)
#include "test_krutidevaccessible.moc"
