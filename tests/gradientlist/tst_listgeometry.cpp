// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listgeometry.h"

#include <QTest>

using nivra::HitArea;
using nivra::ListGeometry;
using nivra::ListLayoutInput;
using nivra::ListStyle;

namespace {

ListGeometry Make(int width, int height, int textHeight, int borderWidth = 1,
                  ListStyle style = ListStyle::Standard, bool rightToLeft = false)
{
    ListLayoutInput in;
    in.width = width;
    in.height = height;
    in.borderWidth = borderWidth;
    in.textHeight = textHeight;
    in.style = style;
    in.rightToLeft = rightToLeft;
    ListGeometry g;
    g.SetInput(in);
    return g;
}

} // namespace

class ListGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFitTheHeight_data();
    void rowsFitTheHeight();
    void rowsWithItemImages();
    void rowSearchFindsTheRowUnderThePointer_data();
    void rowSearchFindsTheRowUnderThePointer();
    void thumbLengthIsOddAndAtLeastNine_data();
    void thumbLengthIsOddAndAtLeastNine();
    void thumbTopFollowsTheView_data();
    void thumbTopFollowsTheView();
    void draggedThumbStaysInTheTrack_data();
    void draggedThumbStaysInTheTrack();
    void dragDistanceTurnsIntoItems();
    void hitTestFindsEachPart_data();
    void hitTestFindsEachPart();
    void tickZoneAndTextOffsetFollowStyleAndDirection();
};

void ListGeometryTest::rowsFitTheHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("rows");

    QTest::newRow("standard") << 200 << 16 << 1 << 0 << 16 << 11;
    QTest::newRow("wide border") << 200 << 16 << 16 << 0 << 16 << 9;
    QTest::newRow("check box, tall text") << 200 << 16 << 1 << 1 << 18 << 10;
    QTest::newRow("check box, small text") << 200 << 12 << 1 << 1 << 15 << 12;
    QTest::newRow("never more than 100") << 3000 << 10 << 1 << 0 << 10 << 100;
    QTest::newRow("too low for a row") << 12 << 10 << 1 << 0 << 10 << 0;
    QTest::newRow("exactly one row") << 22 << 10 << 1 << 0 << 10 << 1;
    QTest::newRow("no font") << 200 << 0 << 1 << 0 << 0 << 0;
}

void ListGeometryTest::rowsFitTheHeight()
{
    QFETCH(int, height);
    QFETCH(int, textHeight);
    QFETCH(int, borderWidth);
    QFETCH(int, style);
    QFETCH(int, pitch);
    QFETCH(int, rows);
    const ListGeometry g = Make(150, height, textHeight, borderWidth, static_cast<ListStyle>(style));
    QCOMPARE(g.RowPitch(), pitch);
    QCOMPARE(g.VisibleRowCount(), rows);
    QCOMPARE(g.RowTop(0), borderWidth + 5);
    QCOMPARE(g.RowTop(3), borderWidth + 5 + 3 * pitch);
}

void ListGeometryTest::rowsWithItemImages()
{
    ListLayoutInput in;
    in.width = 150;
    in.height = 200;
    in.textHeight = 16;
    in.showItemImages = true;
    in.itemImageSize = 24;
    ListGeometry g;
    g.SetInput(in);
    QCOMPARE(g.RowPitch(), 24);
    QCOMPARE(g.TextLeft(), 1 + 3 + 24 + 1);
    in.style = ListStyle::CheckBox;
    g.SetInput(in);
    QCOMPARE(g.RowPitch(), 26);
    in.itemImageSize = 0; // the picture takes the text height
    g.SetInput(in);
    QCOMPARE(g.ImageSize(), 16);
    QCOMPARE(g.TextLeft(), 1 + 23 + 16 + 1);
}

void ListGeometryTest::rowSearchFindsTheRowUnderThePointer_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("row");
    // 11 rows of 16 pixels from y = 6
    QTest::newRow("top of row 0") << 6.0 << 0;
    QTest::newRow("bottom of row 0") << 21.9 << 0;
    QTest::newRow("top of row 1") << 22.0 << 1;
    QTest::newRow("above the first row") << 2.0 << 0;
    QTest::newRow("middle row") << 100.0 << 5;
    QTest::newRow("last row") << 170.0 << 10;
    QTest::newRow("below the last row") << 195.0 << 10;
}

void ListGeometryTest::rowSearchFindsTheRowUnderThePointer()
{
    QFETCH(double, y);
    QFETCH(int, row);
    const ListGeometry g = Make(150, 200, 16);
    QCOMPARE(g.VisibleRowCount(), 11);
    QCOMPARE(g.RowAt(y), row);
    QCOMPARE(Make(150, 22, 10).RowAt(50), 0);
    QCOMPARE(Make(150, 12, 10).RowAt(5), -1);
}

void ListGeometryTest::thumbLengthIsOddAndAtLeastNine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    // 12 rows, track of 100 pixels
    QTest::newRow("1000 items: the minimum") << 1000 << 9;
    QTest::newRow("even 40 becomes 39") << 30 << 39;
    QTest::newRow("odd 41 stays") << 29 << 41;
    QTest::newRow("just past the minimum") << 120 << 9;
}

void ListGeometryTest::thumbLengthIsOddAndAtLeastNine()
{
    QFETCH(int, count);
    QFETCH(int, length);
    const ListGeometry g = Make(200, 132, 10);
    QCOMPARE(g.TrackLength(), 100);
    QCOMPARE(g.VisibleRowCount(), 12);
    QCOMPARE(g.ThumbLength(count), length);
}

void ListGeometryTest::thumbTopFollowsTheView_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("top");
    QTest::newRow("top of the list") << 0 << 11 << 16;
    QTest::newRow("end of the list") << 988 << 999 << 107;
    // centres 22..112; 90 / 988 per item
    QTest::newRow("item 100") << 100 << 111 << 27;
    QTest::newRow("item 1") << 1 << 12 << 18;
}

void ListGeometryTest::thumbTopFollowsTheView()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, top);
    const ListGeometry g = Make(200, 132, 10);
    QCOMPARE(g.LowestCentre(9), 22);
    QCOMPARE(g.HighestCentre(9), 112);
    QCOMPARE(g.ThumbTop(first, last, 1000), top);
}

void ListGeometryTest::draggedThumbStaysInTheTrack_data()
{
    QTest::addColumn<double>("pointer");
    QTest::addColumn<int>("top");
    QTest::newRow("inside") << 50.0 << 47;
    QTest::newRow("halves go to even") << 50.5 << 48;
    QTest::newRow("above the track") << 5.0 << 17;
    QTest::newRow("below the track") << 200.0 << 107;
}

void ListGeometryTest::draggedThumbStaysInTheTrack()
{
    QFETCH(double, pointer);
    QFETCH(int, top);
    const ListGeometry g = Make(200, 132, 10);
    QCOMPARE(g.DragThumbTop(pointer, 3.0, 9), top);
}

void ListGeometryTest::dragDistanceTurnsIntoItems()
{
    const ListGeometry g = Make(200, 132, 10);
    // 91 pixels of centre travel for 1000 items
    QCOMPARE(g.DragItems(10, 1000), 109);
    QCOMPARE(g.DragItems(-10, 1000), 109);
    QCOMPARE(g.DragItems(0.05, 1000), 0);
}

void ListGeometryTest::hitTestFindsEachPart_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("scrollShown");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("hit");

    QTest::newRow("item") << false << true << 100.0 << 50.0 << int(HitArea::Items);
    QTest::newRow("border") << false << true << 0.0 << 50.0 << int(HitArea::None);
    QTest::newRow("up button") << false << true << 190.0 << 1.0 << int(HitArea::UpButton);
    QTest::newRow("up button, last line") << false << true << 198.0 << 15.0 << int(HitArea::UpButton);
    QTest::newRow("track below the button") << false << true << 184.0 << 40.0 << int(HitArea::Track);
    QTest::newRow("thumb") << false << true << 190.0 << 20.0 << int(HitArea::Thumb);
    QTest::newRow("down button") << false << true << 190.0 << 116.0 << int(HitArea::DownButton);
    QTest::newRow("no bar: items reach the border") << false << false << 190.0 << 50.0
                                                    << int(HitArea::Items);
    QTest::newRow("rtl: bar on the left") << true << true << 5.0 << 120.0 << int(HitArea::DownButton);
    QTest::newRow("rtl: items on the right") << true << true << 190.0 << 50.0 << int(HitArea::Items);
}

void ListGeometryTest::hitTestFindsEachPart()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, scrollShown);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, hit);
    const ListGeometry g = Make(200, 132, 10, 1, ListStyle::Standard, rightToLeft);
    QCOMPARE(int(g.HitTest(x, y, scrollShown, 16, 9)), hit);
}

void ListGeometryTest::tickZoneAndTextOffsetFollowStyleAndDirection()
{
    const ListGeometry ltr = Make(200, 132, 10, 2, ListStyle::CheckBox);
    QVERIFY(!ltr.InTickZone(4));
    QVERIFY(ltr.InTickZone(5));
    QVERIFY(ltr.InTickZone(20));
    QVERIFY(!ltr.InTickZone(21));
    QCOMPARE(ltr.TextLeft(), 25);
    const ListGeometry rtl = Make(200, 132, 10, 2, ListStyle::CheckBox, true);
    QVERIFY(rtl.InTickZone(181));
    QVERIFY(rtl.InTickZone(194));
    QVERIFY(!rtl.InTickZone(195));
    QCOMPARE(Make(200, 132, 10, 2).TextLeft(), 5);
}

QTEST_APPLESS_MAIN(ListGeometryTest)
#include "tst_listgeometry.moc"
