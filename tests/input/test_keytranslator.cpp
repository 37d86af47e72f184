// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keytranslator.h"
#include "input/krutidevtext.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Stands in for the word list: a widget that takes typed characters from
// its key events.
class TypedKeys : public QWidget {
public:
    QString received;

protected:
    void keyPressEvent(QKeyEvent *event) override { received += event->text(); }
};

void typeChar(QWidget *box, QChar ch)
{
    // keyClicks cannot send characters beyond Latin-1.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QString kd(const char *bytes)
{
    return KrutiDevText::fromBytes(QByteArray(bytes));
}

} // namespace

class TestKeyTranslator : public QObject {
    Q_OBJECT
private:
    QWidget *window = nullptr;
    QLineEdit *hindi = nullptr;
    QLineEdit *number = nullptr;
    QLineEdit *combined = nullptr;
    QLineEdit *english = nullptr;
    QPlainTextEdit *multiLine = nullptr;
    TypedKeys *list = nullptr;
    InputMode mode = InputMode::Phonetic;

private slots:
    void init()
    {
        window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        hindi = new QLineEdit(window);
        number = new QLineEdit(window);
        combined = new QLineEdit(window);
        english = new QLineEdit(window);
        multiLine = new QPlainTextEdit(window);
        list = new TypedKeys;
        list->setFocusPolicy(Qt::StrongFocus);
        for (QWidget *w : {static_cast<QWidget *>(hindi), static_cast<QWidget *>(number),
                           static_cast<QWidget *>(combined), static_cast<QWidget *>(english),
                           static_cast<QWidget *>(multiLine), static_cast<QWidget *>(list)})
            layout->addWidget(w);
        mode = InputMode::Phonetic;
        auto currentMode = [this] { return mode; };
        KeyTranslator::install(hindi, KeyRule::Mode, currentMode);
        KeyTranslator::install(multiLine, KeyRule::Mode, currentMode);
        KeyTranslator::install(list, KeyRule::Mode, currentMode);
        KeyTranslator::install(number, KeyRule::Number, currentMode);
        KeyTranslator::install(combined, KeyRule::EnglishThenNumber, currentMode);
        KeyTranslator::install(english, KeyRule::English, currentMode);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void hindiBoxesReceiveTheReplacedCode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("received");
        const int phonetic = int(InputMode::Phonetic), devanagari = int(InputMode::Devanagari),
                  none = int(InputMode::None);
        QTest::newRow("phonetic letters") << phonetic << "kml" << "dey";
        QTest::newRow("phonetic high codes") << phonetic << "$%o" << kd("\xD1\xD8\xA8");
        QTest::newRow("phonetic digits and space") << phonetic << "k1 9l" << "d y";
        QTest::newRow("devanagari layout") << devanagari << "dk;Z1 [k.," << "dkZ k.,";
        QTest::newRow("no mode") << none << "k1;[" << "k1;[";
    }
    void hindiBoxesReceiveTheReplacedCode()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, received);
        this->mode = InputMode(mode);
        QTest::keyClicks(hindi, typed);
        QCOMPARE(hindi->text(), received);
        QTest::keyClicks(multiLine, typed);
        QCOMPARE(multiLine->toPlainText(), received);
        list->setFocus();
        QTest::keyClicks(list, typed);
        QCOMPARE(list->received, received);
    }

    void modeIsReadAtEachKey()
    {
        QTest::keyClicks(hindi, QStringLiteral("k"));
        mode = InputMode::Devanagari;
        QTest::keyClicks(hindi, QStringLiteral("k"));
        mode = InputMode::None;
        QTest::keyClicks(hindi, QStringLiteral("1"));
        QCOMPARE(hindi->text(), QStringLiteral("dk1"));
    }

    void charactersBeyondTheLayoutAreSwallowedUnlessNoMode()
    {
        for (QChar ch : {QChar(0x00E9), QChar(0x0915), QChar(0x2014)}) {
            typeChar(hindi, ch);
            typeChar(english, ch);
            typeChar(number, ch);
        }
        QCOMPARE(hindi->text(), QString());
        QCOMPARE(english->text(), QString());
        QCOMPARE(number->text(), QString());
        mode = InputMode::None;
        typeChar(hindi, QChar(0x0915));
        QCOMPARE(hindi->text(), QStringLiteral("\u0915"));
    }

    void editingKeysStillWork()
    {
        QTest::keyClicks(hindi, QStringLiteral("ka"));
        QTest::keyClick(hindi, Qt::Key_Backspace);
        QTest::keyClick(hindi, Qt::Key_Space);
        QTest::keyClick(hindi, Qt::Key_Left);
        QTest::keyClick(hindi, Qt::Key_Delete);
        QCOMPARE(hindi->text(), QStringLiteral("d"));

        english->setText(QStringLiteral("word"));
        english->selectAll();
        QTest::keyClick(english, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(hindi, Qt::Key_End);
        QTest::keyClick(hindi, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(hindi->text(), QStringLiteral("dword"));
    }

    void enterIsSwallowedByTheHindiBoxOnlyInAMode()
    {
        QSignalSpy returns(hindi, &QLineEdit::returnPressed);
        QTest::keyClick(hindi, Qt::Key_Return);
        QCOMPARE(returns.count(), 0);
        mode = InputMode::None;
        QTest::keyClick(hindi, Qt::Key_Return);
        QCOMPARE(returns.count(), 1);
    }

    void numberBoxTakesOneDotAndItsSymbols()
    {
        QTest::keyClicks(number, QStringLiteral("12.5.a%&'(-"));
        QCOMPARE(number->text(), QStringLiteral("12.5%&'("));
        // A refused key brings the focus back to the box.
        hindi->setFocus();
        QTest::keyClick(number, Qt::Key_A);
        QVERIFY(number->hasFocus());
    }

    void combinedBoxTakesOnlyWhatBothFiltersAccept()
    {
        QTest::keyClicks(combined, QStringLiteral("ab1(.).,!"));
        QCOMPARE(combined->text(), QStringLiteral("(."));
    }

    void englishBoxKeepsItsPunctuation()
    {
        QTest::keyClicks(english, QStringLiteral("a b,.!()]-';1"));
        QCOMPARE(english->text(), QStringLiteral("a b,.!()]"));
    }

    void boxesGetTheRuleOfTheirName()
    {
        QLineEdit txtNo;
        txtNo.setObjectName(QStringLiteral("txtNo"));
        QLineEdit search;
        search.setObjectName(QStringLiteral("txtsearch"));
        auto currentMode = [this] { return mode; };
        QVERIFY(KeyTranslator::installForBox(&txtNo, u"frmdict", currentMode));
        QVERIFY(!KeyTranslator::installForBox(&search, u"frmengdict", currentMode));
        QTest::keyClicks(&txtNo, QStringLiteral("k1"));
        QTest::keyClicks(&search, QStringLiteral("k1"));
        QCOMPARE(txtNo.text(), QStringLiteral("1"));
        QCOMPARE(search.text(), QStringLiteral("k1"));
    }

    void inputMethodTextFollowsTheRule()
    {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("km1\u0915"));
        QCoreApplication::sendEvent(hindi, &commit);
        QCOMPARE(hindi->text(), QStringLiteral("de"));
    }
};

QTEST_MAIN(TestKeyTranslator)
#include "test_keytranslator.moc"
