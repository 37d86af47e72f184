// SPDX-License-Identifier: GPL-3.0-or-later
// The list's pictures in their three modes and the CheckBox style's three
// marks, drawn pixel for pixel as in reference pictures made once and
// checked by eye (beside this file, in looks/).
//
// NIVRA_WRITE_REFERENCES=1 writes the pictures afresh instead.
#include "gradientlist/gradientlistbox.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace nivra;

namespace {

// A small picture with a corner mark, so stretching, tiling and placing
// show plainly.
QImage backPicture()
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xE0, 0xFF));
    QPainter p(&image);
    p.fillRect(0, 0, 6, 6, QColor(0x80, 0, 0));
    p.setPen(QColor(0, 0x60, 0));
    p.drawLine(0, 15, 23, 0);
    return image;
}

QImage drawn(const std::function<void(GradientListBox &)> &design, const std::function<void(GradientListBox &)> &run,
             bool throughMask = false)
{
    QWidget container;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    container.setFont(font);
    GradientListBox list(&container);
    list.setGeometry(0, 0, 120, 90);
    list.BeginPropertyLoad();
    design(list);
    list.EndPropertyLoad();
    for (int i = 0; i < 6; ++i)
        list.AddItem(QStringLiteral("item %1").arg(i + 1));
    run(list);
    QImage image(list.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // As the screen shows it: only what lies inside the window's region.
    if (throughMask && !list.mask().isEmpty())
        painter.setClipRegion(list.mask());
    list.PaintTo(painter, list.rect());
    return image;
}

void compareWithReference(const QImage &image, const QString &name)
{
    const QString path = QStringLiteral(NIVRA_LOOKS_DIR "/%1.png").arg(name);
    if (qEnvironmentVariableIntValue("NIVRA_WRITE_REFERENCES")) {
        QVERIFY(image.save(path));
        QSKIP("reference written");
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    if (image != reference) {
        const QString actual = QDir::temp().filePath(name + QStringLiteral("-drawn.png"));
        image.save(actual);
        QFAIL(qPrintable(QStringLiteral("%1 differs from its reference; drawn: %2").arg(name, actual)));
    }
}

} // namespace

class ListLooksTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesInEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("normal") << 0;
        QTest::newRow("stretched") << 1;
        QTest::newRow("tiled") << 2;
    }
    void picturesInEachMode()
    {
        QFETCH(int, mode);
        const QImage image = drawn([mode](GradientListBox &l) { l.SetPictureMode(mode); },
                                   [](GradientListBox &l) {
                                       l.SetPicture(backPicture());
                                       l.SetListIndex(1);
                                   });
        compareWithReference(image, QStringLiteral("picture-mode-%1").arg(mode));
    }

    void checkBoxMarks_data()
    {
        QTest::addColumn<int>("checkStyle");
        QTest::newRow("arrow") << 0;
        QTest::newRow("tick") << 1;
        QTest::newRow("cross") << 2;
    }
    void checkBoxMarks()
    {
        QFETCH(int, checkStyle);
        const QImage image = drawn([](GradientListBox &l) { l.SetStyle(1); },
                                   [checkStyle](GradientListBox &l) {
                                       l.SetCheckStyle(checkStyle);
                                       l.SetSelected(1, true);
                                       l.SetSelected(3, true);
                                   });
        compareWithReference(image, QStringLiteral("checkbox-mark-%1").arg(checkStyle));
    }

    // Rounded corners: the window region follows the curves (nothing is
    // drawn outside them) and the border is painted along them.
    void roundedCornersCutTheWindowAndTheBorderFollows()
    {
        const QImage image = drawn([](GradientListBox &) {},
                                   [](GradientListBox &l) {
                                       l.SetBorderWidth(2);
                                       l.SetBorderColor1(0x0000C0);
                                       l.SetBorderColor2(0x00C000);
                                       l.SetCurveTopLeft(16);
                                       l.SetCurveTopRight(8);
                                       l.SetCurveBottomLeft(4);
                                       l.SetCurveBottomRight(24);
                                   },
                                   true);
        compareWithReference(image, QStringLiteral("rounded-corners"));
    }

    // The tick box stands where a click ticks it, either way round: from
    // BorderWidth + 4 to + 17, or right to left from width - BorderWidth - 17
    // to - 4; the selection bar right to left starts past the scroll bar's
    // column.
    void theTickBoxIsWhereAClickFindsIt_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void theTickBoxIsWhereAClickFindsIt()
    {
        QFETCH(bool, rightToLeft);
        const QImage image = drawn([](GradientListBox &l) { l.SetStyle(1); },
                                   [rightToLeft](GradientListBox &l) {
                                       l.SetCheckBoxColor(0x0000FF); // pure red, BBGGRR
                                       l.SetRightToLeft(rightToLeft);
                                   });
        const int bw = 1;
        const int width = image.width();
        // Row 0's box: a frame from its top; its middle row crosses both sides.
        QList<int> red;
        for (int y = 0; y < 30 && red.isEmpty(); ++y) {
            QList<int> found;
            for (int x = 0; x < width; ++x) {
                if (image.pixel(x, y) == qRgb(255, 0, 0))
                    found << x;
            }
            if (found.size() == 2)
                red = found;
        }
        const QList<int> expected = rightToLeft ? QList<int>{width - bw - 17, width - bw - 4}
                                                : QList<int>{bw + 4, bw + 17};
        QCOMPARE(red, expected);
    }
};

QTEST_MAIN(ListLooksTest)
#include "tst_listlooks.moc"
