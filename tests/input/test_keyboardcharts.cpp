// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/chartkeys.h"
#include "input/keyboardcharts.h"
#include "input/keyboardpicture.h"
#include "input/keytables.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

using nivra::ChartKey;
using nivra::KeyboardChart;

Q_DECLARE_METATYPE(KeyboardChart)

namespace {

// What each chart must show for a typed character, worked out from the key
// tables themselves rather than through the key routines.
int expectedCode(KeyboardChart chart, int typed)
{
    if (typed == 0)
        return 0; // Tab, Shift, Enter ... type no character
    if (chart == KeyboardChart::Phonetic) {
        if (typed >= 33 && typed <= 126)
            return PhoneticKeyMap[size_t(typed - 33)].code;
        const bool passed = std::find(PhoneticPassedCodes.begin(), PhoneticPassedCodes.end(), typed)
                            != PhoneticPassedCodes.end();
        return passed ? typed : 0;
    }
    const bool letter = (typed >= 'A' && typed <= 'Z') || (typed >= 'a' && typed <= 'z');
    const bool passed = std::find(EnglishPassedCodes.begin(), EnglishPassedCodes.end(), typed)
                        != EnglishPassedCodes.end();
    return letter || passed ? typed : 0;
}

QString chartName(KeyboardChart chart)
{
    return chart == KeyboardChart::Phonetic ? QStringLiteral("frmunikeyboard") : QStringLiteral("frmdevkeyboard");
}

int indexOfTyped(const QVector<ChartKey> &keys, char typed)
{
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i].typed == typed)
            return i;
    }
    return -1;
}

// Pixels of the dark red the codes are drawn in.
int codeInk(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 90 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    }
    return count;
}

void addChartRows()
{
    QTest::addColumn<KeyboardChart>("chart");
    QTest::newRow("phonetic") << KeyboardChart::Phonetic;
    QTest::newRow("devanagari") << KeyboardChart::Devanagari;
}

} // namespace

class KeyboardChartsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (KeyboardChart chart : {KeyboardChart::Phonetic, KeyboardChart::Devanagari})
            delete nivra::openKeyboardChart(chart);
    }

    void everyPrintableCharacterHasOneKey()
    {
        // Both shift states together must cover printable ASCII exactly once,
        // or some part of the layout would never be shown.
        QMap<int, int> seen;
        for (bool shift : {false, true}) {
            for (const ChartKey &key : nivra::chartKeys(KeyboardChart::Phonetic, shift)) {
                if (key.typed > 32)
                    ++seen[key.typed];
            }
        }
        QCOMPARE(seen.size(), 94);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QChar(it.key())));
        QCOMPARE(seen.firstKey(), 33);
        QCOMPARE(seen.lastKey(), 126);
    }

    void keyCapsShowTheKeyTables_data() { addChartRows(); }
    void keyCapsShowTheKeyTables()
    {
        QFETCH(KeyboardChart, chart);
        QSet<int> shown;
        for (bool shift : {false, true}) {
            const QVector<ChartKey> keys = nivra::chartKeys(chart, shift);
            for (const ChartKey &key : keys) {
                const QString where = QStringLiteral("%1 %2").arg(key.legend, shift ? "with Shift" : "without Shift");
                QVERIFY2(key.code == expectedCode(chart, key.typed), qPrintable(where));
                if (key.showsCode())
                    shown.insert(key.code);
            }
        }
        // The phonetic map gives 84 different codes; the font's layout lets
        // through the 52 letters and ! ( ) , . ]
        QCOMPARE(shown.size(), chart == KeyboardChart::Phonetic ? 84 : 58);
    }

    void keysTileEachRowWithoutGapsOrOverlaps_data() { addChartRows(); }
    void keysTileEachRowWithoutGapsOrOverlaps()
    {
        QFETCH(KeyboardChart, chart);
        const QSizeF size = nivra::chartKeyboardSize();
        for (bool shift : {false, true}) {
            QMap<qreal, qreal> rowEnd;
            for (const ChartKey &key : nivra::chartKeys(chart, shift)) {
                QCOMPARE(key.place.left(), rowEnd.value(key.place.top(), 0.0));
                rowEnd[key.place.top()] = key.place.right();
            }
            QCOMPARE(rowEnd.size(), int(size.height()));
            for (qreal end : rowEnd)
                QCOMPARE(end, size.width());
        }
    }

    void pictureHitTestFindsEveryKey()
    {
        KeyboardPicture picture(KeyboardChart::Phonetic, true);
        picture.resize(585, 185);
        for (int i = 0; i < picture.keys().size(); ++i) {
            const QRect rect = picture.keyRect(i);
            QVERIFY(!rect.isEmpty());
            QCOMPARE(picture.keyAt(rect.center()), i);
            QCOMPARE(picture.keyAt(rect.topLeft()), i);
            QCOMPARE(picture.keyAt(rect.bottomRight()), i);
        }
        QCOMPARE(picture.keyAt(QPoint(-1, 10)), -1);
        QCOMPARE(picture.keyAt(QPoint(10, 184)), -1); // the gap below the last row
    }

    void pictureDrawsCodesOnlyOnKeysThatGiveOne_data()
    {
        QTest::addColumn<KeyboardChart>("chart");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<char>("giving");
        QTest::addColumn<char>("refused");
        QTest::newRow("phonetic k, digit 1") << KeyboardChart::Phonetic << false << 'k' << '1';
        QTest::newRow("phonetic K, none refused but space") << KeyboardChart::Phonetic << true << 'K' << ' ';
        QTest::newRow("devanagari d, ;") << KeyboardChart::Devanagari << false << 'd' << ';';
        QTest::newRow("devanagari (, @") << KeyboardChart::Devanagari << true << '(' << '@';
    }
    void pictureDrawsCodesOnlyOnKeysThatGiveOne()
    {
        QFETCH(KeyboardChart, chart);
        QFETCH(bool, shift);
        QFETCH(char, giving);
        QFETCH(char, refused);

        KeyboardPicture picture(chart, shift);
        picture.resize(585, 185);
        const QImage image = picture.grab().toImage();
        const int givingKey = indexOfTyped(picture.keys(), giving);
        const int refusedKey = indexOfTyped(picture.keys(), refused);
        QVERIFY(givingKey >= 0 && refusedKey >= 0);
        QVERIFY(codeInk(image, picture.keyRect(givingKey)) > 10);
        QCOMPARE(codeInk(image, picture.keyRect(refusedKey)), 0);
    }

    // The tooltip and the screen reader's name of a key both say what it
    // gives in Unicode, never the Kruti Dev code drawn on it.
    void toolTipAndScreenReaderReadTheKeyInUnicode_data()
    {
        QTest::addColumn<KeyboardChart>("chart");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<char>("typed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("phonetic k") << KeyboardChart::Phonetic << false << 'k' << QStringLiteral("k types \u0915");
        QTest::newRow("phonetic K, a half form")
            << KeyboardChart::Phonetic << true << 'K' << QStringLiteral("K types \u0915\u094D");
        QTest::newRow("phonetic 1") << KeyboardChart::Phonetic << false << '1' << QStringLiteral("1 types nothing in this mode");
        QTest::newRow("devanagari d") << KeyboardChart::Devanagari << false << 'd' << QStringLiteral("d types \u0915");
        QTest::newRow("devanagari [") << KeyboardChart::Devanagari << false << '[' << QStringLiteral("[ types nothing in this mode");
    }
    void toolTipAndScreenReaderReadTheKeyInUnicode()
    {
        QFETCH(KeyboardChart, chart);
        QFETCH(bool, shift);
        QFETCH(char, typed);
        QFETCH(QString, tip);

        KeyboardPicture picture(chart, shift);
        picture.resize(585, 185);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        const QRect key = picture.keyRect(indexOfTyped(picture.keys(), typed));
        QHelpEvent help(QEvent::ToolTip, key.center(), picture.mapToGlobal(key.center()));
        QApplication::sendEvent(&picture, &help);
        QTRY_COMPARE(QToolTip::text(), tip);
        QToolTip::hideText();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&picture);
        QCOMPARE(iface->childCount(), int(picture.keys().size()));
        QAccessibleInterface *keyIface = iface->childAt(picture.mapToGlobal(key.center()).x(),
                                                        picture.mapToGlobal(key.center()).y());
        QVERIFY(keyIface);
        QCOMPARE(keyIface->text(QAccessible::Name), tip);
        QCOMPARE(keyIface->rect(), QRect(picture.mapToGlobal(key.topLeft()), key.size()));
        QCOMPARE(iface->indexOfChild(keyIface), indexOfTyped(picture.keys(), typed));
    }

    void windowIsTheChartOfItsMode_data()
    {
        QTest::addColumn<KeyboardChart>("chart");
        QTest::addColumn<QString>("caption");
        QTest::newRow("phonetic") << KeyboardChart::Phonetic << "Phonetic Keyboard";
        QTest::newRow("devanagari") << KeyboardChart::Devanagari << "Devanagari Keyboard";
    }
    void windowIsTheChartOfItsMode()
    {
        QFETCH(KeyboardChart, chart);
        QFETCH(QString, caption);

        nivra::showKeyboardChart(chart);
        QDialog *window = nivra::openKeyboardChart(chart);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), chartName(chart));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->isModal());
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const double dpiX = window->logicalDpiX();
        const double dpiY = window->logicalDpiY();
        QCOMPARE(window->size(), QSize(qRound(9105 * dpiX / 1440), qRound(7050 * dpiY / 1440)));
        const QPoint screenCentre = window->screen()->availableGeometry().center();
        QVERIFY((window->frameGeometry().center() - screenCentre).manhattanLength() <= 2);

        const QStringList frames = {"Without Shift", "With Shift"};
        QStringList found;
        for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
            found << frame->title();
            auto *picture = frame->findChild<KeyboardPicture *>();
            QVERIFY(picture);
            const bool shifted = frame->title() == "With Shift";
            const QVector<ChartKey> expected = nivra::chartKeys(chart, shifted);
            QCOMPARE(picture->keys().size(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(picture->keys()[i].code, expected[i].code);
        }
        found.sort();
        QStringList wanted = frames;
        wanted.sort();
        QCOMPARE(found, wanted);
        QCOMPARE(window->findChild<QPushButton *>("cmdok")->text(), QStringLiteral("OK"));
    }

    void showingAgainBringsTheSameWindow()
    {
        nivra::showPhoneticKeyboardChart();
        QPointer<QDialog> first = nivra::openKeyboardChart(KeyboardChart::Phonetic);
        nivra::showDevanagariKeyboardChart();
        QDialog *other = nivra::openKeyboardChart(KeyboardChart::Devanagari);
        QVERIFY(first && other && first != other);

        nivra::showPhoneticKeyboardChart();
        QCOMPARE(nivra::openKeyboardChart(KeyboardChart::Phonetic), first.data());
        QVERIFY(QTest::qWaitForWindowActive(first));

        first->close();
        QTRY_VERIFY(!first);
        QVERIFY(!nivra::openKeyboardChart(KeyboardChart::Phonetic));
        nivra::showPhoneticKeyboardChart();
        QVERIFY(nivra::openKeyboardChart(KeyboardChart::Phonetic));
    }

    void okClosesOnEnterAndEscapeOnly_data()
    {
        QTest::addColumn<KeyboardChart>("chart");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        for (KeyboardChart chart : {KeyboardChart::Phonetic, KeyboardChart::Devanagari}) {
            const QByteArray name = chartName(chart).toLatin1();
            QTest::addRow("%s Return", name.data()) << chart << int(Qt::Key_Return) << true;
            QTest::addRow("%s Enter", name.data()) << chart << int(Qt::Key_Enter) << true;
            QTest::addRow("%s Escape", name.data()) << chart << int(Qt::Key_Escape) << true;
            QTest::addRow("%s A", name.data()) << chart << int(Qt::Key_A) << false;
            QTest::addRow("%s Down", name.data()) << chart << int(Qt::Key_Down) << false;
            QTest::addRow("%s Tab", name.data()) << chart << int(Qt::Key_Tab) << false;
        }
    }
    void okClosesOnEnterAndEscapeOnly()
    {
        QFETCH(KeyboardChart, chart);
        QFETCH(int, key);
        QFETCH(bool, closes);

        nivra::showKeyboardChart(chart);
        QPointer<QDialog> window = nivra::openKeyboardChart(chart);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *ok = window->findChild<QPushButton *>("cmdok");
        QVERIFY(ok->hasFocus());
        QTest::keyClick(ok, Qt::Key(key));
        if (closes) {
            QTRY_VERIFY(!window);
        } else {
            QCoreApplication::processEvents();
            QVERIFY(window && window->isVisible());
        }
    }

    void clickingOkCloses()
    {
        nivra::showDevanagariKeyboardChart();
        QPointer<QDialog> window = nivra::openKeyboardChart(KeyboardChart::Devanagari);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->findChild<QPushButton *>("cmdok"), Qt::LeftButton);
        QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(KeyboardChartsTest)
#include "test_keyboardcharts.moc"
