// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/gradientmaker.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <functional>
#include <memory>

using namespace nivra;

namespace {

// A shown window holding one list of `count` items ("w0000", ...), with a
// fake millisecond clock for the auto-repeat.
struct ListWindow {
    QWidget window;
    GradientListBox* list = nullptr;
    qint64 now = 1000;
    QStringList events;

    explicit ListWindow(int count, QSize size = QSize(200, 180),
                        const std::function<void(GradientListBox*)>& load = {})
    {
        list = new GradientListBox(&window);
        list->setObjectName("cmbmain");
        if (load) {
            list->BeginPropertyLoad();
            load(list);
            list->EndPropertyLoad();
        }
        QFont font;
        font.setPixelSize(12);
        list->SetListFont(font);
        list->setGeometry(QRect(QPoint(10, 10), size));
        list->SetRepeatClock([this] { return now; });
        window.resize(size.width() + 20, size.height() + 20);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window did not become active");
        list->SetRedrawFlag(false);
        for (int i = 0; i < count; ++i)
            list->AddItem(QStringLiteral("w%1").arg(i, 4, 10, QChar('0')), i);
        list->SetRedrawFlag(true);
        Record();
    }

    void Record()
    {
        QObject::connect(list, &GradientListBox::Click, [this] { events << "Click"; });
        QObject::connect(list, &GradientListBox::DblClick, [this] { events << "DblClick"; });
        QObject::connect(list, &GradientListBox::MouseDown,
                         [this](int& b, int&, float&, float&) { events << QString("MouseDown %1").arg(b); });
        QObject::connect(list, &GradientListBox::MouseUp,
                         [this](int& b, int&, float&, float&) { events << QString("MouseUp %1").arg(b); });
        QObject::connect(list, &GradientListBox::KeyDown,
                         [this](int& k, int&) { events << QString("KeyDown %1 at %2").arg(k).arg(list->ListIndex()); });
    }

    QPoint ItemCentre(int index) const { return list->ItemRect(index).center(); }
    QPoint DownButton() const { return list->Geometry().DownButton().center(); }
    QPoint UpButton() const { return list->Geometry().UpButton().center(); }
    int Rows() const { return list->VisibleRowCount(); }

    void Move(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(list->mapToGlobal(pos)), Qt::NoButton,
                      buttons, mods);
        QApplication::sendEvent(list, &e);
    }
    void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(list, button, mods, pos);
    }
    void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(list, button, Qt::NoModifier, pos);
    }
    void Click(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Press(pos, button, mods);
        Release(pos, button);
    }
    void DoubleClick(QPoint pos)
    {
        Click(pos);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(pos), QPointF(list->mapToGlobal(pos)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list, &dbl);
        Release(pos);
    }
    // Lets the 25 ms repeat timer run a few passes at the current fake time.
    void Settle() { QTest::qWait(90); }
};

int ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ListError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class GradientListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void clickSelectsTheItemAndRaisesEventsInOrder();
    void rightClickRaisesMouseEventsButNoClick();
    void clickOutsideItemsRaisesNoClick();
    void doubleClickFollowsDblClickBehavior_data();
    void doubleClickFollowsDblClickBehavior();
    void keysMoveTheSelectionInSingleMode_data();
    void keysMoveTheSelectionInSingleMode();
    void pageKeysMoveTheCaretInEveryMode_data();
    void pageKeysMoveTheCaretInEveryMode();
    void keyDownComesAfterTheMoveAndNoClick();
    void keyPressPassesTheCodeByReference();
    void extendedModeSelectsRanges();
    void simpleModeTogglesWithClickAndSpace();
    void checkBoxStyleTicksOnlyInTheBox();
    void wheelScrollsOnlyWhileFocused();
    void heldDownButtonRepeatsAfterDelay();
    void heldTrackPagesUntilTheThumbReachesThePointer();
    void thumbDragScrollsTheList();
    void dragSelectionScrollsPastTheBottomEdge();
    void searchBoxCallsWorkTogether();
    void misuseRaisesNumberedErrors_data();
    void misuseRaisesNumberedErrors();
    void propertiesStartWithTheirDefaults();
    void resizeRelaysAndRaisesResize();
    void hoverRaisesEnterAndLeaveOnce();
    void disablingSwitchesToDisabledColours();
    void gradientsArePaintedAtDevicePixels_data();
    void gradientsArePaintedAtDevicePixels();
    void paintsCrispAtTheScreenScale();
    void rowTextIsDrawnAsStored();
    void cutRowsShowTheirWholeReadableTextAsToolTip_data();
    void cutRowsShowTheirWholeReadableTextAsToolTip();
    void itemPicturesAreDrawnBesideTheirItems();
    void pictureChangesShowAtOnceInAnyFormat();
    void screenReaderSeesItemsSelectionAndCount();
};

void GradientListBoxTest::clickSelectsTheItemAndRaisesEventsInOrder()
{
    ListWindow w(50);
    w.list->DisplayFrom(10);
    w.Click(w.ItemCentre(13));
    QCOMPARE(w.list->ListIndex(), 13);
    QCOMPARE(w.list->Text(), QString("w0013"));
    QCOMPARE(w.list->SelCount(), 1);
    QCOMPARE(w.events, QStringList({"MouseDown 1", "MouseUp 1", "Click"}));
}

void GradientListBoxTest::rightClickRaisesMouseEventsButNoClick()
{
    ListWindow w(10);
    w.list->SetListIndex(1);
    w.Click(w.ItemCentre(4), Qt::RightButton);
    QCOMPARE(w.events, QStringList({"MouseDown 2", "MouseUp 2"}));
    QCOMPARE(w.list->ListIndex(), 1);
}

void GradientListBoxTest::clickOutsideItemsRaisesNoClick()
{
    ListWindow w(3); // a short list leaves empty rows below the items
    const QRect last = w.list->ItemRect(2);
    w.Click(QPoint(last.center().x(), last.bottom() + 3 * last.height()));
    QCOMPARE(w.events, QStringList({"MouseDown 1", "MouseUp 1"}));
    QCOMPARE(w.list->ListIndex(), -1);
}

void GradientListBoxTest::doubleClickFollowsDblClickBehavior_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("doubleClicks");
    QTest::newRow("raise DblClick") << 0 << 0 << 1 << 1;
    QTest::newRow("two single clicks") << 1 << 0 << 2 << 0;
    QTest::newRow("check boxes never double-click") << 0 << 1 << 2 << 0;
}

void GradientListBoxTest::doubleClickFollowsDblClickBehavior()
{
    QFETCH(int, behaviour);
    QFETCH(int, style);
    QFETCH(int, clicks);
    QFETCH(int, doubleClicks);
    ListWindow w(10, QSize(200, 180), [&](GradientListBox* l) {
        l->SetDblClickBehavior(behaviour);
        l->SetStyle(style);
    });
    w.DoubleClick(w.ItemCentre(2));
    QCOMPARE(w.events.count("Click"), clicks);
    QCOMPARE(w.events.count("DblClick"), doubleClicks);
    QCOMPARE(w.list->ListIndex(), 2);
}

void GradientListBoxTest::keysMoveTheSelectionInSingleMode_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("listIndex");
    QTest::addColumn<int>("topIndex"); // -1: not checked

    QTest::newRow("down") << 50 << 2 << int(Qt::Key_Down) << 3 << 0;
    QTest::newRow("right moves like down") << 50 << 2 << int(Qt::Key_Right) << 3 << 0;
    QTest::newRow("down on the last item") << 50 << 49 << int(Qt::Key_Down) << 49 << -1;
    QTest::newRow("down with nothing selected takes the caret") << 50 << -1 << int(Qt::Key_Down) << 0 << 0;
    QTest::newRow("up") << 50 << 5 << int(Qt::Key_Up) << 4 << 0;
    QTest::newRow("up on the first item") << 50 << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("home") << 50 << 30 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << 50 << 3 << int(Qt::Key_End) << 49 << -2;
    QTest::newRow("page down from the top") << 50 << 0 << int(Qt::Key_PageDown) << -3 << -4;
    QTest::newRow("page up near the top") << 50 << 3 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("space selects the caret") << 50 << -1 << int(Qt::Key_Space) << 0 << 0;
    QTest::newRow("down scrolls the caret into view") << 50 << -5 << int(Qt::Key_Down) << -6 << -7;
}

void GradientListBoxTest::keysMoveTheSelectionInSingleMode()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, listIndex);
    QFETCH(int, topIndex);
    ListWindow w(count);
    w.list->setFocus();
    const int rows = w.Rows();
    // Negative numbers in the rows stand for places that depend on the
    // row count: -2 the last page, -3 the last row of the first page...
    auto resolve = [&](int v) {
        switch (v) {
        case -2: return count - rows;
        case -3: return rows - 1;
        case -4: return 0;
        case -5: return rows - 1;
        case -6: return rows;
        case -7: return 1;
        default: return v;
        }
    };
    start = resolve(start);
    if (start >= 0)
        w.list->SetListIndex(start);
    QTest::keyClick(w.list, Qt::Key(key));
    QCOMPARE(w.list->ListIndex(), resolve(listIndex));
    if (topIndex != -1)
        QCOMPARE(w.list->TopIndex(), resolve(topIndex));
    QCOMPARE(w.list->SelCount(), 1);
}

void GradientListBoxTest::pageKeysMoveTheCaretInEveryMode_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("multiSelect");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("listIndex"); // -1: last row of the first page
    QTest::addColumn<int>("selCount");

    const int pageDown = Qt::Key_PageDown;
    QTest::newRow("check box, page down keeps the ticks") << 1 << 0 << pageDown << -1 << 0;
    QTest::newRow("check box, end") << 1 << 0 << int(Qt::Key_End) << 49 << 0;
    QTest::newRow("simple, page down moves the caret only") << 0 << 1 << pageDown << -1 << 0;
    QTest::newRow("simple, end") << 0 << 1 << int(Qt::Key_End) << 49 << 0;
    QTest::newRow("extended, page down selects there") << 0 << 2 << pageDown << -1 << 1;
    QTest::newRow("extended, end selects the last") << 0 << 2 << int(Qt::Key_End) << 49 << 1;
}

void GradientListBoxTest::pageKeysMoveTheCaretInEveryMode()
{
    QFETCH(int, style);
    QFETCH(int, multiSelect);
    QFETCH(int, key);
    QFETCH(int, listIndex);
    QFETCH(int, selCount);
    ListWindow w(50, QSize(200, 180), [&](GradientListBox* l) {
        l->SetStyle(style);
        l->SetMultiSelect(multiSelect);
    });
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key(key));
    const int expected = listIndex == -1 ? w.Rows() - 1 : listIndex;
    QCOMPARE(w.list->ListIndex(), expected);
    QCOMPARE(w.list->Store().CaretIndex(), expected);
    QCOMPARE(w.list->SelCount(), selCount);
    QVERIFY(w.list->Store().IsVisible(expected));
    QTest::keyClick(w.list, Qt::Key_Home);
    QCOMPARE(w.list->ListIndex(), 0);
    QCOMPARE(w.list->TopIndex(), 0);
}

void GradientListBoxTest::keyDownComesAfterTheMoveAndNoClick()
{
    ListWindow w(20);
    w.list->setFocus();
    w.list->SetListIndex(4);
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.events, QStringList({"KeyDown 40 at 5"}));
}

void GradientListBoxTest::keyPressPassesTheCodeByReference()
{
    ListWindow w(5);
    w.list->setFocus();
    QList<int> seen;
    connect(w.list, &GradientListBox::KeyPress, w.list, [&](int& KeyAscii) {
        seen << KeyAscii;
        KeyAscii = 'k'; // a later handler sees the translated key
    });
    connect(w.list, &GradientListBox::KeyPress, w.list, [&](int& KeyAscii) { seen << KeyAscii; });
    QTest::keyClick(w.list, Qt::Key_A, Qt::NoModifier);
    // An em dash is Kruti Dev code 151 in its Windows-1252 form.
    QTest::sendKeyEvent(QTest::Click, w.list, Qt::Key_unknown, QString(QChar(0x2014)), Qt::NoModifier);
    QCOMPARE(seen, QList<int>({'a', 'k', 151, 'k'}));
    QCOMPARE(w.list->ListIndex(), -1);
}

void GradientListBoxTest::extendedModeSelectsRanges()
{
    ListWindow w(20, QSize(200, 180), [](GradientListBox* l) { l->SetMultiSelect(2); });
    w.list->setFocus();
    w.Click(w.ItemCentre(2));
    w.Click(w.ItemCentre(5), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(w.list->SelCount(), 4);
    QVERIFY(w.list->Selected(2) && w.list->Selected(5));
    w.Click(w.ItemCentre(3), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.list->SelCount(), 3);
    QVERIFY(!w.list->Selected(3));
    w.Click(w.ItemCentre(7));
    QCOMPARE(w.list->SelCount(), 1);

    // Keyboard: with Shift held, the range runs from where the caret was
    // when Shift went down.
    QTest::keyPress(w.list, Qt::Key_Shift);
    auto shifted = [&](Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(w.list, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
        QApplication::sendEvent(w.list, &release);
    };
    shifted(Qt::Key_Down);
    shifted(Qt::Key_Down);
    QCOMPARE(w.list->SelCount(), 3);
    QVERIFY(w.list->Selected(7) && w.list->Selected(9));
    shifted(Qt::Key_Up);
    QCOMPARE(w.list->SelCount(), 2);
    QTest::keyRelease(w.list, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.list->SelCount(), 1);
    QVERIFY(w.list->Selected(9));
}

void GradientListBoxTest::simpleModeTogglesWithClickAndSpace()
{
    ListWindow w(20, QSize(200, 180), [](GradientListBox* l) { l->SetMultiSelect(1); });
    w.list->setFocus();
    w.Click(w.ItemCentre(1));
    w.Click(w.ItemCentre(4));
    QCOMPARE(w.list->SelCount(), 2);
    w.Click(w.ItemCentre(1));
    QCOMPARE(w.list->SelCount(), 1);
    QTest::keyClick(w.list, Qt::Key_Down); // moves the caret only
    QCOMPARE(w.list->SelCount(), 1);
    QCOMPARE(w.list->ListIndex(), 2);
    QTest::keyClick(w.list, Qt::Key_Space);
    QVERIFY(w.list->Selected(2));
    QCOMPARE(w.list->SelCount(), 2);
}

void GradientListBoxTest::checkBoxStyleTicksOnlyInTheBox()
{
    ListWindow w(10, QSize(200, 180), [](GradientListBox* l) { l->SetStyle(1); });
    w.list->setFocus();
    const QRect row = w.list->ItemRect(3);
    const int bw = w.list->BorderWidth();
    w.Click(QPoint(bw + 10, row.center().y()));
    QVERIFY(w.list->Selected(3));
    QCOMPARE(w.list->SelCount(), 1);
    w.Click(QPoint(row.center().x() + 30, w.ItemCentre(5).y()));
    QVERIFY(!w.list->Selected(5));
    QCOMPARE(w.list->ListIndex(), 5);
    QTest::keyClick(w.list, Qt::Key_Space);
    QVERIFY(w.list->Selected(5));
    QCOMPARE(w.list->SelCount(), 2);
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.list->ListIndex(), 6);
    QCOMPARE(w.list->SelCount(), 2);
}

void GradientListBoxTest::wheelScrollsOnlyWhileFocused()
{
    ListWindow w(100);
    auto wheel = [&](int delta) {
        const QPoint pos = w.ItemCentre(2);
        QWheelEvent e(QPointF(pos), QPointF(w.list->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.list, &e);
    };
    w.window.setFocus();
    wheel(-120);
    QCOMPARE(w.list->TopIndex(), 0);
    w.list->setFocus();
    QTRY_VERIFY(w.list->hasFocus());
    wheel(-120);
    QCOMPARE(w.list->TopIndex(), 1);
    wheel(-120);
    wheel(120);
    QCOMPARE(w.list->TopIndex(), 1);
    wheel(-60); // half notches add up
    QCOMPARE(w.list->TopIndex(), 1);
    wheel(-60);
    QCOMPARE(w.list->TopIndex(), 2);
}

void GradientListBoxTest::heldDownButtonRepeatsAfterDelay()
{
    ListWindow w(100);
    const int rows = w.Rows();
    QVERIFY(rows > 2);
    w.Press(w.DownButton());
    QCOMPARE(w.list->TopIndex(), 1); // the first line at once
    QCOMPARE(w.events, QStringList()); // MouseDown waits for the release
    w.now += 399;
    w.Settle();
    QCOMPARE(w.list->TopIndex(), 1);
    w.now += 1; // 400 ms
    QTRY_COMPARE(w.list->TopIndex(), 2);
    w.now += 49;
    w.Settle();
    QCOMPARE(w.list->TopIndex(), 2);
    w.now += 1; // 50 ms after the last step
    QTRY_COMPARE(w.list->TopIndex(), 3);
    // Keeps going one line per 50 ms until the last item shows.
    for (int step = 0; step < 200 && w.list->TopIndex() < 100 - rows; ++step) {
        const int before = w.list->TopIndex();
        w.now += 50;
        QTRY_COMPARE(w.list->TopIndex(), before + 1);
    }
    QCOMPARE(w.list->TopIndex(), 100 - rows);
    w.now += 50;
    w.Settle();
    QCOMPARE(w.list->TopIndex(), 100 - rows);
    w.Release(w.DownButton());
    QCOMPARE(w.events, QStringList({"MouseDown 1", "MouseUp 1"}));
    QCOMPARE(w.list->CurrentPressMode(), PressMode::None);
}

void GradientListBoxTest::heldTrackPagesUntilTheThumbReachesThePointer()
{
    ListWindow w(200);
    const int rows = w.Rows();
    const QRect track = w.list->Geometry().Track();
    const QPoint pointer(track.center().x(), track.top() + track.height() * 3 / 4);
    w.Press(pointer);
    QCOMPARE(w.list->CurrentPressMode(), PressMode::TrackBelow);
    QCOMPARE(w.list->TopIndex(), rows - 1); // one row of overlap
    w.now += 400;
    QTRY_COMPARE(w.list->TopIndex(), 2 * rows - 1); // then whole pages
    for (int i = 0; i < 100; ++i) {
        w.now += 50;
        QTest::qWait(30);
    }
    const ListGeometry& g = w.list->Geometry();
    const int top = g.ThumbTop(w.list->Store().FirstVisible(), w.list->Store().LastVisible(), 200);
    const int length = g.ThumbLength(200);
    QVERIFY2(pointer.y() < top + length, "the thumb reached the pointer");
    QVERIFY2(pointer.y() >= top - length * 2, "and stopped there");
    QVERIFY(w.list->TopIndex() < 200 - rows);
    w.Release(pointer);
    QCOMPARE(w.events.count("Click"), 0);
}

void GradientListBoxTest::thumbDragScrollsTheList()
{
    ListWindow w(500);
    const int rows = w.Rows();
    const ListGeometry& g = w.list->Geometry();
    const QRect track = g.Track();
    const QPoint grab(track.center().x(), g.ThumbTop(0, rows - 1, 500) + 2);
    w.Press(grab);
    QCOMPARE(w.list->CurrentPressMode(), PressMode::Thumb);
    const QPoint middle(grab.x(), track.center().y());
    w.Move(middle, Qt::LeftButton);
    QTRY_VERIFY(w.list->TopIndex() > 100);
    QVERIFY(w.list->TopIndex() < 400);
    w.Move(QPoint(grab.x(), track.bottom() + 5), Qt::LeftButton);
    QCOMPARE(w.list->TopIndex(), 500 - rows);
    w.Move(QPoint(grab.x(), track.top() - 2), Qt::LeftButton);
    QCOMPARE(w.list->TopIndex(), 0);
    w.Release(QPoint(grab.x(), track.top() - 2));
    QCOMPARE(w.list->CurrentPressMode(), PressMode::None);
    QCOMPARE(w.events.count("Click"), 0);
}

void GradientListBoxTest::dragSelectionScrollsPastTheBottomEdge()
{
    ListWindow w(40);
    const int rows = w.Rows();
    w.Press(w.ItemCentre(1));
    w.Move(w.ItemCentre(3), Qt::LeftButton);
    QCOMPARE(w.list->ListIndex(), 3);
    const QPoint below(w.ItemCentre(0).x(), w.list->height() + 4);
    w.Move(below, Qt::LeftButton);
    QCOMPARE(w.list->TopIndex(), 1); // the first line follows the pointer at once
    QCOMPARE(w.list->ListIndex(), rows);
    w.now += 49;
    w.Settle();
    QCOMPARE(w.list->TopIndex(), 1);
    w.now += 1;
    QTRY_COMPARE(w.list->TopIndex(), 2);
    QCOMPARE(w.list->ListIndex(), rows + 1);
    QCOMPARE(w.list->SelCount(), 1);
    w.Release(below);
    QCOMPARE(w.events.count("Click"), 0); // released outside the items
    w.now += 500;
    w.Settle();
    QCOMPARE(w.list->TopIndex(), 2);
}

void GradientListBoxTest::searchBoxCallsWorkTogether()
{
    // What a dictionary window does on each keystroke in its search box.
    ListWindow w(0);
    const QStringList words{"kabaa", "kal", "kalam", "kam", "kamal", "kamra", "kar", "karm"};
    w.list->SetRedrawFlag(false);
    for (int i = 0; i < 300; ++i)
        w.list->AddItem(words[i % words.size()] + QString::number(i / words.size()), i);
    w.list->SetRedrawFlag(true);
    w.list->SetListIndex(0);
    const int i = w.list->BinarySearch("kamr");
    QCOMPARE(i, 5);
    w.list->DisplayFrom(i);
    QCOMPARE(w.list->TopIndex(), 5);
    QCOMPARE(w.list->Text(), QString("kabaa0"));
    w.list->DisplayFrom(w.list->ListCount() - 1);
    QCOMPARE(w.list->TopIndex(), 300 - w.Rows());
    w.list->RemoveItem(299);
    w.list->AddItem("new", 299);
    QCOMPARE(w.list->NewIndex(), 299);
    QCOMPARE(w.list->ListCount(), 300);
}

void GradientListBoxTest::misuseRaisesNumberedErrors_data()
{
    using Call = std::function<void(GradientListBox*)>;
    QTest::addColumn<Call>("call");
    QTest::addColumn<bool>("whileLoading");
    QTest::addColumn<int>("number");

    QTest::newRow("Style at run time") << Call([](GradientListBox* l) { l->SetStyle(1); }) << false << 382;
    QTest::newRow("MultiSelect at run time") << Call([](GradientListBox* l) { l->SetMultiSelect(2); }) << false << 382;
    QTest::newRow("DblClickBehavior at run time")
        << Call([](GradientListBox* l) { l->SetDblClickBehavior(0); }) << false << 382;
    QTest::newRow("PictureMode set at run time") << Call([](GradientListBox* l) { l->SetPictureMode(1); }) << false << 382;
    QTest::newRow("PictureMode read at run time") << Call([](GradientListBox* l) { l->PictureMode(); }) << false << 393;
    QTest::newRow("ListIndex while loading") << Call([](GradientListBox* l) { l->SetListIndex(0); }) << true << 387;
    QTest::newRow("NewIndex while loading") << Call([](GradientListBox* l) { l->SetNewIndex(0); }) << true << 387;
    QTest::newRow("RedrawFlag set while loading") << Call([](GradientListBox* l) { l->SetRedrawFlag(true); }) << true << 387;
    QTest::newRow("RedrawFlag read while loading") << Call([](GradientListBox* l) { l->RedrawFlag(); }) << true << 393;
    QTest::newRow("Selected out of range") << Call([](GradientListBox* l) { l->SetSelected(-1, true); }) << false << 9;
    QTest::newRow("ItemData out of range") << Call([](GradientListBox* l) { l->ItemData(99); }) << false << 9;
    QTest::newRow("Style while loading is fine") << Call([](GradientListBox* l) { l->SetStyle(1); }) << true << 0;
    QTest::newRow("PictureMode read while loading") << Call([](GradientListBox* l) { l->PictureMode(); }) << true << 0;
}

void GradientListBoxTest::misuseRaisesNumberedErrors()
{
    using Call = std::function<void(GradientListBox*)>;
    QFETCH(Call, call);
    QFETCH(bool, whileLoading);
    QFETCH(int, number);
    GradientListBox list;
    list.AddItem("a");
    if (whileLoading)
        QVERIFY(list.BeginPropertyLoad());
    QCOMPARE(ErrorNumberOf([&] { call(&list); }), number);
    if (number == 382)
        QCOMPARE(list.Style(), 0); // unchanged
    list.EndPropertyLoad();
    list.show();
    QVERIFY(!list.BeginPropertyLoad()); // loading is over once shown
}

void GradientListBoxTest::propertiesStartWithTheirDefaults()
{
    GradientListBox l;
    QCOMPARE(l.Color(ListColor::BackColor1), OleColor(0x606060));
    QCOMPARE(l.Color(ListColor::SelColor1), OleColor(0xC0FFFF));
    QCOMPARE(l.Color(ListColor::ThumbColor2), OleColor(0x909090));
    QCOMPARE(l.Color(ListColor::DisTextColor), OleColor(0x404040));
    QCOMPARE(l.Color(ListColor::DisButtonColor1), OleColor(0x404040));
    QCOMPARE(l.Color(ListColor::TrackClickColor2), OleColor(0xE0E0E0));
    QCOMPARE(l.BackAngle(), 45.0f);
    QVERIFY(l.BackMiddleOut());
    QVERIFY(l.BorderMiddleOut());
    QCOMPARE(l.BorderWidth(), 1);
    QCOMPARE(l.CheckStyle(), 1);
    QVERIFY(!l.CircularGradient());
    QCOMPARE(l.CurveTopLeft() + l.CurveTopRight() + l.CurveBottomLeft() + l.CurveBottomRight(), 0);
    QCOMPARE(l.DblClickBehavior(), 1);
    QVERIFY(!l.DragEnabled());
    QVERIFY(l.Enabled());
    QCOMPARE(l.ItemImageSize(), 0);
    QCOMPARE(l.MultiSelect(), 0);
    QVERIFY(!l.RightToLeft());
    QVERIFY(!l.ShowItemImages());
    QVERIFY(l.ShowSelectRect());
    QVERIFY(!l.SortAsNumeric());
    QVERIFY(l.Sorted());
    QCOMPARE(l.Style(), 0);
    QCOMPARE(l.Theme(), 2);
    QVERIFY(l.RedrawFlag());
    QCOMPARE(l.NewIndex(), -1);
    QCOMPARE(l.ListIndex(), -1);
    QCOMPARE(l.TopIndex(), 0);
    QCOMPARE(l.SelCount(), 0);
    QCOMPARE(l.Text(), QString());
    QCOMPARE(l.ListFont(), l.font()); // the container's font until set
    QCOMPARE(QString(ListColorName(ListColor::DisTrackbarColor2)), QString("DisTrackbarColor2"));
}

void GradientListBoxTest::resizeRelaysAndRaisesResize()
{
    ListWindow w(100);
    QSignalSpy resized(w.list, &GradientListBox::Resize);
    const int rows = w.Rows();
    w.list->resize(w.list->width(), w.list->height() + 10 * w.list->TextHeight());
    QCOMPARE(resized.count(), 1);
    QCOMPARE(w.Rows(), rows + 10);
    QCOMPARE(w.list->Store().LastVisible() - w.list->Store().FirstVisible() + 1, rows + 10);
    w.list->resize(w.list->width(), 8);
    QCOMPARE(w.Rows(), 0);
    QCOMPARE(w.list->MouseOverIndex(6), -1);
}

void GradientListBoxTest::hoverRaisesEnterAndLeaveOnce()
{
    ListWindow w(5);
    QSignalSpy enter(w.list, &GradientListBox::MouseEnter);
    QSignalSpy leave(w.list, &GradientListBox::MouseLeave);
    int moves = 0;
    connect(w.list, &GradientListBox::MouseMove, w.list, [&](int&, int&, float&, float&) { ++moves; });
    w.Move(w.ItemCentre(1), Qt::NoButton);
    w.Move(w.ItemCentre(2), Qt::NoButton);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(moves, 2);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(w.list, &leaveEvent);
    QCOMPARE(leave.count(), 1);
    w.Move(w.ItemCentre(1), Qt::NoButton);
    QCOMPARE(enter.count(), 2);
}

void GradientListBoxTest::disablingSwitchesToDisabledColours()
{
    ListWindow w(0);
    w.list->SetColor(ListColor::BackColor1, 0x0000FF); // red, as BBGGRR
    w.list->SetColor(ListColor::BackColor2, 0x0000FF);
    w.list->SetColor(ListColor::DisBackColor1, 0x00FF00);
    w.list->SetColor(ListColor::DisBackColor2, 0x00FF00);
    auto centre = [&] {
        QImage image(w.list->size(), QImage::Format_RGB32);
        QPainter p(&image);
        w.list->PaintTo(p, image.rect());
        p.end();
        return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFFu;
    };
    QCOMPARE(centre(), qRgb(255, 0, 0) & 0xFFFFFFu);
    w.list->SetEnabled(false);
    QCOMPARE(centre(), qRgb(0, 255, 0) & 0xFFFFFFu);
    w.list->AddItem("ignored");
    QCOMPARE(w.list->ListCount(), 0);
    QCOMPARE(w.list->MouseOverIndex(20), -1);
    w.list->SetEnabled(true);
    QCOMPARE(centre(), qRgb(255, 0, 0) & 0xFFFFFFu);
}

void GradientListBoxTest::gradientsArePaintedAtDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("1.25") << qreal(1.25);
    QTest::newRow("2") << qreal(2);
}

void GradientListBoxTest::gradientsArePaintedAtDevicePixels()
{
    QFETCH(qreal, ratio);
    ListWindow w(0, QSize(120, 80));
    w.list->SetColor(ListColor::BackColor1, 0x000000);
    w.list->SetColor(ListColor::BackColor2, 0xFFFFFF);
    w.list->SetBorderWidth(4);
    w.list->SetColor(ListColor::BorderColor1, 0xFF0000); // blue
    w.list->SetColor(ListColor::BorderColor2, 0xFF0000);
    w.list->SetColor(ListColor::FocusBorderColor1, 0xFF0000);
    w.list->SetColor(ListColor::FocusBorderColor2, 0xFF0000);
    const QSize device(qRound(120 * ratio), qRound(80 * ratio));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    w.list->PaintTo(p, QRect(0, 0, 120, 80));
    p.end();

    GradientSpec request;
    request.width = device.width();
    request.height = device.height();
    request.colour1 = qRgb(0, 0, 0);
    request.colour2 = qRgb(255, 255, 255);
    request.angle = 45;
    request.middleOut = true;
    const QImage expected = GradientMaker::Make(request);
    // Every device pixel inside the border is the gradient's own pixel:
    // nothing was scaled up from a logical-size image.
    const int inset = qCeil(4 * ratio) + 1;
    for (int y = inset; y < device.height() - inset; y += 3)
        for (int x = inset; x < device.width() - inset; x += 3)
            QCOMPARE(image.pixel(x, y), expected.pixel(x, y));
    // The border is solid to its edge and stops at its width.
    QCOMPARE(image.pixel(0, device.height() / 2) & 0xFFFFFFu, qRgb(0, 0, 255) & 0xFFFFFFu);
    QCOMPARE(image.pixel(qFloor(4 * ratio) - 1, device.height() / 2) & 0xFFFFFFu,
             qRgb(0, 0, 255) & 0xFFFFFFu);
    QVERIFY((image.pixel(qCeil(4 * ratio), device.height() / 2) & 0xFFFFFFu) != (qRgb(0, 0, 255) & 0xFFFFFFu));

    // One colour at both ends is filled rather than copied: every device
    // pixel inside the border is that colour, up to the border's edge.
    w.list->SetColor(ListColor::BackColor1, 0x996633);
    w.list->SetColor(ListColor::BackColor2, 0x996633);
    image.fill(Qt::black);
    p.begin(&image);
    w.list->PaintTo(p, QRect(0, 0, 120, 80));
    p.end();
    const int edge = qCeil(4 * ratio);
    for (int y = edge; y < device.height() - edge; ++y)
        for (int x = edge; x < device.width() - edge; ++x)
            QCOMPARE(image.pixel(x, y) & 0xFFFFFFu, qRgb(0x33, 0x66, 0x99) & 0xFFFFFFu);

    // Rows and hit areas agree whatever the scale: they share one layout.
    ListWindow rows(30);
    for (int i = 0; i < rows.Rows(); ++i) {
        rows.Move(rows.ItemCentre(i), Qt::NoButton);
        QCOMPARE(rows.list->MouseOverIndex(rows.ItemCentre(i).y()), i);
    }
}

void GradientListBoxTest::paintsCrispAtTheScreenScale()
{
    // Run under QT_SCALE_FACTOR as well: what the screen gets is made at
    // its own pixel density.
    ListWindow w(0, QSize(90, 70));
    w.list->SetColor(ListColor::BackColor1, 0x000000);
    w.list->SetColor(ListColor::BackColor2, 0xFFFFFF);
    w.list->SetBorderWidth(0);
    const qreal ratio = w.list->devicePixelRatioF();
    const QImage shot = w.list->grab().toImage();
    QCOMPARE(shot.size(), QSize(qRound(90 * ratio), qRound(70 * ratio)));
    GradientSpec request;
    request.width = shot.width();
    request.height = shot.height();
    request.colour1 = qRgb(0, 0, 0);
    request.colour2 = qRgb(255, 255, 255);
    request.angle = 45;
    request.middleOut = true;
    const QImage expected = GradientMaker::Make(request);
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            QCOMPARE(shot.pixel(x, y) & 0xFFFFFFu, expected.pixel(x, y) & 0xFFFFFFu);
}

namespace {

QImage Render(GradientListBox* list)
{
    QImage image(list->size(), QImage::Format_RGB32);
    QPainter p(&image);
    list->PaintTo(p, image.rect());
    return image;
}

// Dark pixels inside a rectangle of a white-on-black-text rendering.
int Ink(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qRed(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace

void GradientListBoxTest::rowTextIsDrawnAsStored()
{
    ListWindow w(0);
    for (ListColor c : {ListColor::BackColor1, ListColor::BackColor2})
        w.list->SetColor(c, 0xFFFFFF);
    w.list->SetShowSelectRect(false); // only text ink in the rows
    w.list->AddItem("&", 0);
    w.list->AddItem("&&", 1);
    w.list->AddItem("&&&&", 2);
    const QImage image = Render(w.list);
    const int one = Ink(image, w.list->ItemRect(0));
    QVERIFY(one > 0);
    // No mnemonic processing: each ampersand is drawn.
    QVERIFY(Ink(image, w.list->ItemRect(1)) > one * 3 / 2);
    QVERIFY(Ink(image, w.list->ItemRect(2)) > one * 3);

    // Right to left: the same text sits at the right edge of its row.
    w.list->SetRightToLeft(true);
    const QImage mirrored = Render(w.list);
    const QRect row = w.list->ItemRect(0);
    const QRect leftHalf(row.left(), row.top(), row.width() / 2, row.height());
    const QRect rightHalf(row.left() + row.width() / 2, row.top(), row.width() / 2, row.height());
    QCOMPARE(Ink(mirrored, leftHalf), 0);
    QVERIFY(Ink(mirrored, rightHalf) > 0);
}

void GradientListBoxTest::cutRowsShowTheirWholeReadableTextAsToolTip_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rightToLeft");
    // Pixels the text cell has beyond the text's width, before any scroll
    // bar takes its share.
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << 0 << 3 << false << 3 << false;
    QTest::newRow("a little too long") << 0 << 3 << false << -3 << true;
    QTest::newRow("fits beside its check box") << 1 << 3 << false << 3 << false;
    QTest::newRow("too long beside its check box") << 1 << 3 << false << -3 << true;
    QTest::newRow("fits until the scroll bar shows") << 0 << 50 << false << 6 << true;
    QTest::newRow("right to left, scroll bar on the left") << 0 << 50 << true << 6 << true;
    QTest::newRow("right to left, fits") << 0 << 3 << true << 3 << false;
}

void GradientListBoxTest::cutRowsShowTheirWholeReadableTextAsToolTip()
{
    QFETCH(int, style);
    QFETCH(int, count);
    QFETCH(bool, rightToLeft);
    QFETCH(int, spare);
    QFETCH(bool, cut);
    ListWindow w(count, QSize(200, 180), [&](GradientListBox* l) {
        l->SetStyle(style);
        l->SetRightToLeft(rightToLeft);
    });
    // The stored codes and what they read as differ, and the reading
    // needs escaping to show in rich text.
    w.list->SetReadableText([](const QString& codes) { return "<" + codes.toUpper() + ">"; });
    const QString codes = "rksrk esa dkSu gS";
    w.list->ReplaceItem(0, codes);
    const qreal advance = QFontMetricsF(w.list->ListFont(), w.list).horizontalAdvance(codes);
    const int bw = w.list->BorderWidth();
    w.list->resize(w.list->Geometry().TextLeft() + bw + qCeil(advance) + spare, w.list->height());
    QCOMPARE(w.list->Store().ScrollBarShown(), count > w.Rows());

    auto help = [&](QPoint pos) {
        QHelpEvent e(QEvent::ToolTip, pos, w.list->mapToGlobal(pos));
        QApplication::sendEvent(w.list, &e);
    };
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    help(w.ItemCentre(0));
    QCOMPARE(w.list->RowTextCut(0), cut);
    QCOMPARE(QToolTip::isVisible(), cut);
    if (cut) {
        QVERIFY2(QToolTip::text().contains("&lt;RKSRK ESA DKSU GS&gt;"), qPrintable(QToolTip::text()));
        QVERIFY(!QToolTip::text().contains(codes));
    }

    // Off the items (below the last one, or on the scroll bar) the
    // tooltip goes and none comes.
    const QRect last = w.list->ItemRect(count < w.Rows() ? count - 1 : 0);
    const QPoint off = count < w.Rows() ? QPoint(last.center().x(), last.bottom() + 2 * last.height())
                                        : QPoint(w.list->Geometry().Track().center().x(), last.center().y());
    QVERIFY(!w.list->ItemRect(0).contains(off));
    help(off);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void GradientListBoxTest::itemPicturesAreDrawnBesideTheirItems()
{
    const QString path = QDir(qEnvironmentVariable("NIVRA_TEST_SCRATCH", QDir::tempPath()))
                             .filePath("magenta.png");
    QImage magenta(8, 8, QImage::Format_RGB32);
    magenta.fill(qRgb(255, 0, 255));
    QVERIFY(magenta.save(path));

    ListWindow w(5);
    QVERIFY(w.list->AddImage(path));
    QVERIFY(!w.list->AddImage(path + ".missing"));
    w.list->SetShowItemImages(true);
    w.list->SetImageIndex(1, 0);
    const QImage image = Render(w.list);
    const QRect row1 = w.list->ItemRect(1);
    const int bw = w.list->BorderWidth();
    QCOMPARE(image.pixel(bw + 3, row1.top() + 1) & 0xFFFFFFu, qRgb(255, 0, 255) & 0xFFFFFFu);
    const QRect row2 = w.list->ItemRect(2);
    QVERIFY((image.pixel(bw + 3, row2.top() + 1) & 0xFFFFFFu) != (qRgb(255, 0, 255) & 0xFFFFFFu));
}

void GradientListBoxTest::pictureChangesShowAtOnceInAnyFormat()
{
    // The painter keeps pictures converted for drawing; a new picture, or
    // the first one again, must show on the next paint.
    QImage red(256, 256, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    QImage blue(256, 256, QImage::Format_Indexed8);
    blue.setColorTable({qRgb(0, 0, 255)});
    blue.fill(0);
    ListWindow w(3);
    auto centre = [&] {
        const QImage image = Render(w.list);
        return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFFu;
    };
    const QImage* pictures[] = {&red, &blue, &red};
    for (const QImage* picture : pictures) {
        w.list->SetPicture(*picture);
        QCOMPARE(centre(), picture->pixel(0, 0) & 0xFFFFFFu);
    }
}

void GradientListBoxTest::screenReaderSeesItemsSelectionAndCount()
{
    ListWindow w(25);
    w.list->SetListIndex(3);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.list);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->childCount(), 25);
    QCOMPARE(iface->text(QAccessible::Value), QString("w0003"));
    QCOMPARE(iface->text(QAccessible::Description), QString("25 items"));
    QAccessibleInterface* item = iface->child(3);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), QString("w0003"));
    QVERIFY(item->state().selected);
    QCOMPARE(iface->indexOfChild(item), 3);
    QCOMPARE(item->parent(), iface);
    QVERIFY(!iface->child(4)->state().selected);
    QVERIFY(iface->child(24)->state().offscreen);
    QCOMPARE(iface->focusChild(), item);
    QCOMPARE(iface->child(3), item); // one interface per item
    QVERIFY(!iface->child(25));
}

QTEST_MAIN(GradientListBoxTest)
#include "tst_gradientlistbox.moc"
