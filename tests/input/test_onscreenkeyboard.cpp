// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevtext.h"
#include "input/onscreenkeyboard.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cmath>

using nivra::KeyboardLayout;

namespace {

QString code(int c) { return QString(KrutiDevText::charForCode(quint8(c))); }

// A keyboard in a window, with a line edit beside it that has the focus.
struct Fixture {
    QWidget window;
    QLineEdit *box;
    OnScreenKeyboard *keyboard;

    explicit Fixture(KeyboardLayout layout)
    {
        box = new QLineEdit(&window);
        keyboard = new OnScreenKeyboard(layout, layout == KeyboardLayout::Lookup ? QStringLiteral("k") : QStringLiteral("bk"),
                                        &window);
        const QSize twips = nivra::onScreenKeyboardSize(layout);
        keyboard->setGeometry(0, 30, twips.width() / 15, twips.height() / 15);
        box->setGeometry(0, 0, 200, 25);
        window.resize(keyboard->width(), keyboard->height() + 30);
        window.show();
        window.activateWindow();
        box->setFocus();
    }

    QPoint centreOf(int number) const { return keyboard->keyRect(number).center().toPoint(); }
};

} // namespace

class TestOnScreenKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Keys sit where the twips table puts them, on whole device pixels at
    // every screen scale, within a device pixel of the exact place.
    void keysSitAtTheirTwips_data()
    {
        QTest::addColumn<KeyboardLayout>("layout");
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("twips");
        const auto lookup = KeyboardLayout::Lookup;
        const auto editing = KeyboardLayout::Editing;
        // The first row of each grid, the rows below it, the wide keys and
        // the right block.
        for (int n = 1; n <= 10; ++n) {
            QTest::addRow("lookup k%d", n) << lookup << n << QRect(120 + 360 * (n - 1), 120, 375, 375);
            QTest::addRow("editing bk%d", n) << editing << n << QRect(120 + 480 * (n - 1), 120, 375, 375);
        }
        QTest::newRow("lookup k70") << lookup << 70 << QRect(3360, 2280, 375, 375);
        QTest::newRow("lookup Space") << lookup << 89 << QRect(120, 2880, 1815, 375);
        QTest::newRow("lookup Backspace") << lookup << 88 << QRect(1920, 2880, 1215, 375);
        QTest::newRow("lookup Del") << lookup << 90 << QRect(3120, 2880, 615, 375);
        QTest::newRow("lookup k74, row 9") << lookup << 74 << QRect(120, 3240, 375, 375);
        QTest::newRow("lookup k81, row 10") << lookup << 81 << QRect(3360, 3600, 375, 375);
        QTest::newRow("editing bk70") << editing << 70 << QRect(4440, 3000, 375, 375);
        QTest::newRow("editing Space") << editing << 89 << QRect(5040, 120, 1815, 375);
        QTest::newRow("editing Backspace") << editing << 88 << QRect(5040, 600, 1215, 375);
        QTest::newRow("editing Del") << editing << 90 << QRect(6360, 600, 495, 375);
        QTest::newRow("editing bk74, block 3,1") << editing << 74 << QRect(5040, 1080, 375, 375);
        QTest::newRow("editing bk81, block 7,4") << editing << 81 << QRect(6480, 3000, 375, 375);
    }
    void keysSitAtTheirTwips()
    {
        QFETCH(KeyboardLayout, layout);
        QFETCH(int, number);
        QFETCH(QRect, twips);
        Fixture f(layout);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const qreal ratio = f.keyboard->devicePixelRatioF();
        const QRectF r = f.keyboard->keyRect(number);
        const QRectF exact(twips.left() / 15.0, twips.top() / 15.0, twips.width() / 15.0, twips.height() / 15.0);
        for (auto [got, want] : {std::pair(r.left(), exact.left()), std::pair(r.top(), exact.top()),
                                 std::pair(r.right(), exact.right()), std::pair(r.bottom(), exact.bottom())}) {
            QVERIFY2(std::abs(got * ratio - std::round(got * ratio)) < 1e-6, "an edge between device pixels");
            QVERIFY2(std::abs(got - want) * ratio <= 0.5 + 1e-6, qPrintable(QStringLiteral("%1 for %2").arg(got).arg(want)));
        }
        QCOMPARE(f.keyboard->keyAt(r.center()), number);
    }

    // Captions are the codes each key writes, but for key 20 of the editing
    // keyboards, and the three action keys in English.
    void captionsAndTexts()
    {
        const auto &lookup = nivra::onScreenKeys(KeyboardLayout::Lookup);
        const auto &editing = nivra::onScreenKeys(KeyboardLayout::Editing);
        QCOMPARE(lookup.size(), 93);
        QCOMPARE(editing.size(), 93);
        QCOMPARE(lookup[19].text, code(151));
        QCOMPARE(lookup[19].caption, code(151));
        QCOMPARE(editing[19].text, code(151));
        QCOMPARE(editing[19].caption, code(209));
        QCOMPARE(lookup[2].text, QStringLiteral("[k"));
        QCOMPARE(lookup[82].text, QStringLiteral(",s"));
        QCOMPARE(lookup[88].text, QStringLiteral(" "));
        for (int i = 0; i < 93; ++i) {
            QCOMPARE(lookup[i].number, i + 1);
            QCOMPARE(lookup[i].text, editing[i].text);
            if (i + 1 != 20)
                QCOMPARE(lookup[i].caption, editing[i].caption);
        }
        QCOMPARE(lookup[87].caption, QStringLiteral("Backspace"));
        QCOMPARE(lookup[87].action, nivra::OnScreenKey::Backspace);
        QCOMPARE(lookup[88].caption, QStringLiteral("Space"));
        QCOMPARE(lookup[89].caption, QStringLiteral("Del"));
        QCOMPARE(lookup[89].action, nivra::OnScreenKey::Delete);
    }

    // Any button acts once per press, a double click's second press too; a
    // held button repeats nothing; the box keeps the focus throughout.
    void everyPressActsOnceAndLeavesTheFocus_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void everyPressActsOnceAndLeavesTheFocus()
    {
        QFETCH(Qt::MouseButton, button);
        Fixture f(KeyboardLayout::Lookup);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy pressed(f.keyboard, &OnScreenKeyboard::keyPressed);
        QTest::mousePress(f.keyboard, button, {}, f.centreOf(7));
        QTest::qWait(700);
        QTest::mouseRelease(f.keyboard, button, {}, f.centreOf(7));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 7);
        // A double click: the platform sends the second press and then the
        // double click itself, both of the same moment.
        const QPoint at = f.centreOf(88);
        const QPoint global = f.keyboard->mapToGlobal(at);
        ulong moment = 5000;
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, global, button, down ? button : Qt::NoButton, Qt::NoModifier);
            event.setTimestamp(type == QEvent::MouseButtonDblClick ? moment : ++moment);
            QCoreApplication::sendEvent(f.keyboard, &event);
        }
        QCOMPARE(pressed.size(), 3);
        QCOMPARE(pressed.at(2).at(0).toInt(), 88);
        // Between keys nothing is pressed.
        QTest::mouseClick(f.keyboard, button, {}, QPoint(2, 2));
        QCOMPARE(pressed.size(), 3);
        QVERIFY(f.box->hasFocus());
        QCOMPARE(f.keyboard->focusPolicy(), Qt::NoFocus);
    }

    // A press lights the key for a moment; afterwards it looks as before.
    void pressFlashesAndTheKeyReturnsToRest()
    {
        Fixture f(KeyboardLayout::Editing);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QRect key = f.keyboard->keyRect(5).toAlignedRect();
        const QImage atRest = f.keyboard->grab(key).toImage();
        QTest::mouseClick(f.keyboard, Qt::LeftButton, {}, f.centreOf(5));
        QCOMPARE(f.keyboard->flashedKey(), 5);
        QVERIFY(f.keyboard->grab(key).toImage() != atRest);
        QTRY_COMPARE(f.keyboard->flashedKey(), 0);
        QCOMPARE(f.keyboard->grab(key).toImage(), atRest);
    }

    // Borders fall on whole device pixels: solid, never a blend.
    void bordersAreCrisp()
    {
        Fixture f(KeyboardLayout::Lookup);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QImage image = f.keyboard->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRectF r = f.keyboard->keyRect(12);
        const int left = int(std::lround(r.left() * ratio));
        const int middleY = int(std::lround(r.center().y() * ratio));
        QCOMPARE(image.pixelColor(left, middleY), QColor(Qt::black));
        const QColor inside = image.pixelColor(left + int(std::round(ratio)) + 1, middleY);
        QVERIFY2(inside != QColor(Qt::black) && inside.lightness() > 200, qPrintable(inside.name()));
    }

    // Tooltips and screen readers say what a key writes in Devanagari, and
    // a screen reader can press a key.
    void keysReadAndPressInUnicode()
    {
        Fixture f(KeyboardLayout::Lookup);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCOMPARE(f.keyboard->describeKey(1), QStringLiteral("क"));
        QCOMPARE(f.keyboard->describeKey(3), QStringLiteral("ख"));
        QCOMPARE(f.keyboard->describeKey(89), QStringLiteral("Space"));
        QCOMPARE(f.keyboard->keyName(42), QStringLiteral("k42"));
        const QPoint at = f.centreOf(1);
        QHelpEvent help(QEvent::ToolTip, at, f.keyboard->mapToGlobal(at));
        QCoreApplication::sendEvent(f.keyboard, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("क"));
        QToolTip::hideText();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.keyboard);
        QCOMPARE(iface->childCount(), 93);
        QAccessibleInterface *key = iface->child(2);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("ख"));
        QCOMPARE(key->role(), QAccessible::Button);
        QVERIFY(key->rect().contains(f.keyboard->mapToGlobal(f.centreOf(3))));
        QSignalSpy pressed(f.keyboard, &OnScreenKeyboard::keyPressed);
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), 3);
        for (int i = 0; i < 93; ++i) {
            const QString name = iface->child(i)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && (i + 1 >= 88 || !name.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))),
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(TestOnScreenKeyboard)
#include "test_onscreenkeyboard.moc"
