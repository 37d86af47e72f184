// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/headingpictures.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Draw = std::function<QPixmap(const QSize &, qreal)>;

// Each picture at its size in the heading at 96 DPI.
struct Picture {
    const char *name;
    QSize size;
    Draw draw;
};

const QList<Picture> &pictures()
{
    static const QList<Picture> list = {
        {"add", QSize(33, 24), nivra::addPicture},
        {"English to Hindi", QSize(57, 24),
         [](const QSize &s, qreal r) { return nivra::switchPicture(s, r, true); }},
        {"Hindi to English", QSize(57, 24),
         [](const QSize &s, qreal r) { return nivra::switchPicture(s, r, false); }},
        {"emblem", QSize(40, 55), nivra::emblemPicture},
    };
    return list;
}

struct Coverage {
    int opaque = 0;  // fully covered pixels
    int partial = 0; // edge pixels, neither covered nor clear
    int colours = 0;
};

Coverage coverage(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha == 255)
                ++c.opaque;
            else if (alpha > 0)
                ++c.partial;
            if (alpha > 0)
                colours.insert(pixel);
        }
    }
    c.colours = colours.size();
    return c;
}

} // namespace

class HeadingPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtDeviceResolution_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<qreal>("ratio");
        for (int i = 0; i < pictures().size(); ++i) {
            for (qreal ratio : {1.0, 1.25, 2.0})
                QTest::addRow("%s at %g", pictures()[i].name, ratio) << i << ratio;
        }
    }
    void drawnAtDeviceResolution()
    {
        QFETCH(int, picture);
        QFETCH(qreal, ratio);
        const Picture &p = pictures()[picture];

        const QPixmap pixmap = p.draw(p.size, ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), QSize(int(std::lround(p.size.width() * ratio)),
                                      int(std::lround(p.size.height() * ratio))));
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), p.size);

        // Not blank: a good part of the area is painted, in several colours,
        // and the corners stay clear for the heading's colour to show.
        const Coverage c = coverage(pixmap);
        const int area = pixmap.width() * pixmap.height();
        QVERIFY2(c.opaque > area / 5, qPrintable(QString::number(c.opaque)));
        QVERIFY(c.colours >= 3);
        const QImage image = pixmap.toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    }

    void edgesStaySharpAtHigherRatios_data()
    {
        QTest::addColumn<int>("picture");
        for (int i = 0; i < pictures().size(); ++i)
            QTest::newRow(pictures()[i].name) << i;
    }
    void edgesStaySharpAtHigherRatios()
    {
        // Drawn for the device, the antialiased edge stays about one device
        // pixel wide while the filled area grows with the square of the
        // ratio; a picture drawn small and enlarged would blur its edges in
        // proportion.
        QFETCH(int, picture);
        const Picture &p = pictures()[picture];
        const Coverage one = coverage(p.draw(p.size, 1.0));
        const Coverage two = coverage(p.draw(p.size, 2.0));
        const double edgeShareOne = double(one.partial) / one.opaque;
        const double edgeShareTwo = double(two.partial) / two.opaque;
        QVERIFY2(edgeShareTwo < 0.7 * edgeShareOne,
                 qPrintable(QStringLiteral("%1 vs %2").arg(edgeShareTwo).arg(edgeShareOne)));
    }

    void theTwoDirectionsDiffer()
    {
        for (qreal ratio : {1.0, 1.25, 2.0}) {
            const QImage toHindi = nivra::switchPicture(QSize(57, 24), ratio, true).toImage();
            const QImage toEnglish = nivra::switchPicture(QSize(57, 24), ratio, false).toImage();
            QCOMPARE(toHindi.size(), toEnglish.size());
            QVERIFY(toHindi != toEnglish);
            // The same direction drawn twice is the same picture.
            QCOMPARE(nivra::switchPicture(QSize(57, 24), ratio, true).toImage(), toHindi);
        }
    }

    void pictureKeepsItsProportionsInAnyBox()
    {
        // A box wider than the picture leaves clear margins left and right.
        const QImage wide = nivra::addPicture(QSize(120, 24), 1.0).toImage();
        for (int y = 0; y < wide.height(); ++y) {
            QCOMPARE(qAlpha(wide.pixel(5, y)), 0);
            QCOMPARE(qAlpha(wide.pixel(wide.width() - 6, y)), 0);
        }
        QVERIFY(qAlpha(wide.pixel(60, 12)) > 0);
    }
};

QTEST_MAIN(HeadingPicturesTest)
#include "test_headingpictures.moc"
