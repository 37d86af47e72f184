// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyroutines.h"
#include "input/keyrule.h"
#include "input/keytables.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The phonetic layout as users know it from its chart, typed character first.
// Kept apart from the program's table so that a slip in either shows.
const char *const kPhoneticLayout =
    "! 122|\" 46|# 61|$ 209|% 216|& 180|' 124|( 188|) 189|* 44|+ 47|, 93|- 196|. 97|/ 78|"
    ": 83|; 115|< 87|= 233|> 86|? 90|@ 125|A 107|B 67|C 80|D 77|E 195|F 182|G 88|H 226|"
    "I 104|J 84|K 68|L 89|M 69|N 85|O 169|P 73|Q 60|R 58|S 76|T 82|U 119|V 79|W 197|"
    "X 75|Y 184|Z 96|[ 146|\\ 161|] 91|^ 70|_ 37|` 74|a 118|b 99|c 112|d 110|e 98|f 81|"
    "g 120|h 103|i 102|j 116|k 100|l 121|m 101|n 117|o 168|p 105|q 66|r 106|s 108|t 114|"
    "u 113|v 111|w 109|x 123|y 59|z 62|{ 34|| 95|} 72|~ 43";

QHash<int, int> phoneticLayout()
{
    QHash<int, int> map;
    const QString all = QString::fromLatin1(kPhoneticLayout);
    qsizetype start = 0;
    while (start < all.size()) {
        // Entries are "<char> <code>"; the char may itself be '|'.
        const int typed = all.at(start).unicode();
        qsizetype end = all.indexOf(QLatin1Char('|'), start + 2);
        if (end < 0)
            end = all.size();
        map.insert(typed, all.mid(start + 2, end - start - 2).toInt());
        start = end + 1;
    }
    return map;
}

QSet<int> codes(std::initializer_list<int> list)
{
    return QSet<int>(list.begin(), list.end());
}

} // namespace

class TestKeyRoutines : public QObject {
    Q_OBJECT
private slots:
    void phoneticMapFollowsTheLayoutForEveryCode()
    {
        const QHash<int, int> layout = phoneticLayout();
        QCOMPARE(layout.size(), 84);
        const QSet<int> passed = codes({3, 8, 22, 24, 32});
        for (int c = 0; c < 256; ++c) {
            int expected = 0;
            if (layout.contains(c))
                expected = layout.value(c);
            else if (passed.contains(c))
                expected = c;
            QVERIFY2(MapPhoneticKey(c) == expected, qPrintable(QString::number(c)));
        }
        QCOMPARE(MapPhoneticKey(0x10915), 0);
    }

    void phoneticTableIsWholeAndGivesDistinctCodes()
    {
        QSet<int> results;
        for (size_t k = 0; k < PhoneticKeyMap.size(); ++k) {
            QCOMPARE(int(PhoneticKeyMap[k].typed), int(33 + k));
            if (PhoneticKeyMap[k].code != 0)
                results.insert(PhoneticKeyMap[k].code);
        }
        QCOMPARE(results.size(), 84);
        // Typing k, m and l gives the letters d, e and y.
        QCOMPARE(MapPhoneticKey('k'), 100);
        QCOMPARE(MapPhoneticKey('m'), 101);
        QCOMPARE(MapPhoneticKey('l'), 121);
    }

    void englishFilterPassesExactlyItsSet()
    {
        const QSet<int> extras = codes({3, 8, 22, 24, 32, 33, 40, 41, 44, 46, 93});
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const int expected = letter || extras.contains(c) ? c : 0;
            QVERIFY2(FilterEnglishKey(c) == expected, qPrintable(QString::number(c)));
        }
        QCOMPARE(FilterEnglishKey(0x10915), 0);
    }

    void numberFilterPassesExactlyItsSetAndOneDot()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const QSet<int> passed = codes({3, 8, 13, 22, 37, 38, 39, 40, 46});
        for (const QString &held : {QString(), QStringLiteral("12.5")}) {
            box->setText(held);
            for (int c = 0; c < 256; ++c) {
                other->setFocus();
                const bool secondDot = c == '.' && held.contains(QLatin1Char('.'));
                const bool accepted = ((c >= '0' && c <= '9') || passed.contains(c)) && !secondDot;
                QVERIFY2(FilterNumberKey(box, c) == (accepted ? c : 0),
                         qPrintable(QStringLiteral("%1 with '%2'").arg(c).arg(held)));
                // A refused key hands the box the focus.
                QVERIFY2(box->hasFocus() == !accepted, qPrintable(QString::number(c)));
            }
        }
        // The selection does not matter: a selected "." still counts.
        box->setText(QStringLiteral("."));
        box->selectAll();
        QCOMPARE(FilterNumberKey(box, '.'), 0);
    }

    void combinedFilterPassesWhatBothAccept()
    {
        QLineEdit box;
        const QSet<int> passed = codes({3, 8, 22, 40, 46});
        for (int c = 0; c < 256; ++c) {
            const int expected = passed.contains(c) ? c : 0;
            QVERIFY2(ApplyKeyRule(KeyRule::EnglishThenNumber, InputMode::None, &box, c) == expected,
                     qPrintable(QString::number(c)));
        }
        box.setText(QStringLiteral("3.5"));
        QCOMPARE(ApplyKeyRule(KeyRule::EnglishThenNumber, InputMode::None, &box, '.'), 0);
    }

    void modeRuleFollowsTheInputMode()
    {
        QLineEdit box;
        for (int c = 0; c < 300; ++c) {
            QCOMPARE(ApplyKeyRule(KeyRule::Mode, InputMode::Phonetic, &box, c), MapPhoneticKey(c));
            QCOMPARE(ApplyKeyRule(KeyRule::Mode, InputMode::Devanagari, &box, c), FilterEnglishKey(c));
            QCOMPARE(ApplyKeyRule(KeyRule::Mode, InputMode::None, &box, c), c);
            QCOMPARE(ApplyKeyRule(KeyRule::Unprocessed, InputMode::Phonetic, &box, c), c);
        }
    }

    void boxTableNamesTheRuleOfEachBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rule"); // -1: not in the table
        auto row = [](const char *w, const char *b, int rule) {
            QTest::addRow("%s.%s", w, b) << QString::fromLatin1(w) << QString::fromLatin1(b) << rule;
        };
        row("frmdict", "txtsearch", int(KeyRule::Mode));
        row("frmdict", "cmbmain", int(KeyRule::Mode));
        row("frmdict", "txtengword", int(KeyRule::English));
        row("frmdict", "txtNo", int(KeyRule::Number));
        row("frmdict", "lblzoom2", int(KeyRule::EnglishThenNumber));
        row("frmdict", "txtwordno", -1);
        row("frmengdict", "txtedithindi", int(KeyRule::Mode));
        row("frmengdict", "cmbmain", int(KeyRule::English));
        row("frmengdict", "txtwordno", int(KeyRule::EnglishThenNumber));
        row("frmengdict", "txtsearch", int(KeyRule::Unprocessed));
        row("frmengdict", "txtno", -1); // names match exactly
    }
    void boxTableNamesTheRuleOfEachBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, rule);
        const std::optional<KeyRule> found = KeyRuleFor(window, box);
        QCOMPARE(found ? int(*found) : -1, rule);
    }
};

QTEST_MAIN(TestKeyRoutines)
#include "test_keyroutines.moc"
