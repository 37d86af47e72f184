// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/gradientmaker.h"

#include <QTest>

using nivra::GradientMaker;
using nivra::GradientSpec;

namespace {

// Red channel of every pixel, line by line from the top.
QList<QList<int>> Reds(const QImage& image)
{
    QList<QList<int>> lines;
    for (int y = 0; y < image.height(); ++y) {
        QList<int> line;
        for (int x = 0; x < image.width(); ++x)
            line << qRed(image.pixel(x, y));
        lines << line;
    }
    return lines;
}

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

GradientSpec Request(int w, int h, double angle, bool middleOut = false, bool circular = false)
{
    GradientSpec s;
    s.width = w;
    s.height = h;
    s.colour1 = Black;
    s.colour2 = Red;
    s.angle = angle;
    s.middleOut = middleOut;
    s.circular = circular;
    return s;
}

} // namespace

using Lines = QList<QList<int>>;
Q_DECLARE_METATYPE(GradientSpec)

class GradientMakerTest : public QObject {
    Q_OBJECT

private slots:
    void rampSplitsChannelsAndTruncates();
    void middleOutTableRunsOutAndBack();
    void gradientsMatchHandWorkedPixels_data();
    void gradientsMatchHandWorkedPixels();
    void oppositeAnglesMirror();
    void nothingIsMadeBelowOnePixel();
    void pixelsAreOpaque32Bit();
};

void GradientMakerTest::rampSplitsChannelsAndTruncates()
{
    const auto up = GradientMaker::Ramp(Black, qRgb(255, 255, 255), 4);
    QCOMPARE(up.size(), size_t(4));
    QCOMPARE(qRed(up[1]), 85);
    QCOMPARE(qGreen(up[2]), 170);
    QCOMPARE(qBlue(up[3]), 255);

    // Falling channels truncate toward zero: 100 - 33, 100 - 66.
    const auto down = GradientMaker::Ramp(qRgb(100, 0, 0), Black, 4);
    QCOMPARE(qRed(down[1]), 67);
    QCOMPARE(qRed(down[2]), 34);
    QCOMPARE(qRed(down[3]), 0);

    // One entry: each channel is half of one plus half of the other.
    const auto one = GradientMaker::Ramp(qRgb(255, 100, 3), qRgb(1, 50, 200), 1);
    QCOMPARE(one.size(), size_t(1));
    QCOMPARE(one[0] & 0xFFFFFFu, qRgb(127, 75, 101) & 0xFFFFFFu);
}

void GradientMakerTest::middleOutTableRunsOutAndBack()
{
    std::vector<QRgb> five{1, 2, 3, 4, 5};
    QCOMPARE(GradientMaker::MiddleOut(five), (std::vector<QRgb>{1, 3, 5, 4, 2}));
    std::vector<QRgb> four{1, 2, 3, 4};
    QCOMPARE(GradientMaker::MiddleOut(four), (std::vector<QRgb>{1, 3, 4, 2}));
    std::vector<QRgb> one{7};
    QCOMPARE(GradientMaker::MiddleOut(one), (std::vector<QRgb>{7}));
}

void GradientMakerTest::gradientsMatchHandWorkedPixels_data()
{
    QTest::addColumn<GradientSpec>("request");
    QTest::addColumn<Lines>("reds");

    QTest::newRow("0 degrees: left to right") << Request(4, 2, 0)
                                              << Lines{{0, 85, 170, 255}, {0, 85, 170, 255}};
    QTest::newRow("180 degrees: right to left") << Request(4, 2, 180)
                                                << Lines{{255, 170, 85, 0}, {255, 170, 85, 0}};
    QTest::newRow("90 degrees: bottom to top") << Request(2, 4, 90)
                                               << Lines{{255, 255}, {170, 170}, {85, 85}, {0, 0}};
    QTest::newRow("270 degrees: top to bottom") << Request(2, 4, 270)
                                                << Lines{{0, 0}, {85, 85}, {170, 170}, {255, 255}};
    QTest::newRow("45 degrees: bottom left to top right")
        << Request(3, 3, 45) << Lines{{85, 170, 170}, {0, 85, 170}, {0, 0, 85}};
    // Ramp 0, 63, 127, 191, 255 read as 0, 127, 255, 191, 63 from the bottom.
    QTest::newRow("middle-out selection bar") << Request(1, 5, 90, true)
                                              << Lines{{63}, {191}, {255}, {127}, {0}};
    QTest::newRow("middle-out at 180 swaps twice") << Request(5, 1, 180, true)
                                                   << Lines{{0, 127, 255, 191, 63}};
    QTest::newRow("one-entry ramp") << Request(1, 1, 0) << Lines{{127}};
    QTest::newRow("circular 3x3") << Request(3, 3, 0, false, true)
                                  << Lines{{127, 127, 127}, {127, 0, 127}, {127, 127, 127}};
    QTest::newRow("circular, even width mirrors") << Request(4, 1, 0, false, true)
                                                  << Lines{{255, 127, 127, 255}};
    QTest::newRow("circular 5x5")
        << Request(5, 5, 0, false, true)
        << Lines{{170, 170, 170, 170, 170},
                 {170, 85, 85, 85, 170},
                 {170, 85, 0, 85, 170},
                 {170, 85, 85, 85, 170},
                 {170, 170, 170, 170, 170}};
    QTest::newRow("circular ignores angle and middle-out")
        << Request(3, 3, 123, true, true) << Lines{{127, 127, 127}, {127, 0, 127}, {127, 127, 127}};
}

void GradientMakerTest::gradientsMatchHandWorkedPixels()
{
    QFETCH(GradientSpec, request);
    QFETCH(Lines, reds);
    const QImage image = GradientMaker::Make(request);
    QCOMPARE(image.size(), QSize(request.width, request.height));
    QCOMPARE(Reds(image), reds);
}

void GradientMakerTest::oppositeAnglesMirror()
{
    // 252 over a 37-entry ramp steps by exactly 7, so no truncation blurs
    // the comparison.
    auto request = [](int w, int h, double angle) {
        GradientSpec s = Request(w, h, angle);
        s.colour2 = qRgb(252, 36, 0);
        return s;
    };
    const QImage a0 = GradientMaker::Make(request(37, 11, 0));
    const QImage a180 = GradientMaker::Make(request(37, 11, 180));
    QCOMPARE(a0.mirrored(true, false), a180);
    const QImage a90 = GradientMaker::Make(request(11, 37, 90));
    const QImage a270 = GradientMaker::Make(request(11, 37, 270));
    QCOMPARE(a90.mirrored(false, true), a270);
}

void GradientMakerTest::nothingIsMadeBelowOnePixel()
{
    QVERIFY(GradientMaker::Make(Request(0, 5, 0)).isNull());
    QVERIFY(GradientMaker::Make(Request(5, 0, 45, false, true)).isNull());
}

void GradientMakerTest::pixelsAreOpaque32Bit()
{
    const QImage image = GradientMaker::Make(Request(20, 10, 33, true));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.depth(), 32);
    QCOMPARE(qAlpha(image.pixel(3, 3)), 255);
}

QTEST_APPLESS_MAIN(GradientMakerTest)
#include "tst_gradientmaker.moc"
