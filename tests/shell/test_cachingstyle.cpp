// SPDX-License-Identifier: GPL-3.0-or-later
// The application style draws text-box panels and scroll bars from kept
// pictures. Whatever it kept, each drawing must be the one the underlying
// style makes for the widget as it is now.
#include "shell/cachingstyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

namespace {

QImage rendered(QWidget &w, qreal ratio)
{
    QImage image(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

// The largest difference of any colour channel between two pictures of one
// size, or 256 when their sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// The same widget drawn by the caching style (twice, so the second comes
// from the kept picture) and by the plain style must agree pixel for pixel.
void compareWithPlainStyle(QWidget &w, QStyle &caching, QStyle &plain, qreal ratio)
{
    w.setStyle(&caching);
    const QImage first = rendered(w, ratio);
    const QImage kept = rendered(w, ratio);
    w.setStyle(&plain);
    const QImage expected = rendered(w, ratio);
    QCOMPARE(largestDifference(first, expected), 0);
    QCOMPARE(largestDifference(kept, expected), 0);
}

} // namespace

class CachingStyleTest : public QObject
{
    Q_OBJECT

    QStyle *plain = nullptr;
    nivra::CachingStyle *caching = nullptr;

private slots:
    void initTestCase()
    {
        plain = QStyleFactory::create(QStringLiteral("Fusion"));
        caching = new nivra::CachingStyle;
        caching->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanupTestCase()
    {
        delete caching;
        delete plain;
    }

    // Each test draws at the screen's own density; CTest runs them again at
    // fractional and double screen scales.
    void aTextBoxLooksAsThePlainStyleDrawsIt()
    {
        QLineEdit box;
        const qreal ratio = box.devicePixelRatioF();
        box.resize(180, 28);
        box.setText(QStringLiteral("dey"));
        compareWithPlainStyle(box, *caching, *plain, ratio);
        // Each change of look is a picture of its own, never a kept one.
        box.setEnabled(false);
        compareWithPlainStyle(box, *caching, *plain, ratio);
        box.setEnabled(true);
        box.resize(120, 40);
        compareWithPlainStyle(box, *caching, *plain, ratio);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
        box.setPalette(palette);
        compareWithPlainStyle(box, *caching, *plain, ratio);
        box.setFrame(false);
        compareWithPlainStyle(box, *caching, *plain, ratio);
    }

    void aScrollBarFollowsItsPositionAndRange()
    {
        QScrollBar bar(Qt::Vertical);
        const qreal ratio = bar.devicePixelRatioF();
        bar.resize(17, 200);
        for (const auto &[minimum, maximum, page, value] :
             {std::tuple{0, 0, 10, 0}, {0, 100, 10, 0}, {0, 100, 10, 50}, {0, 100, 10, 100}, {0, 100, 40, 100},
              {0, 500, 40, 250}}) {
            bar.setRange(minimum, maximum);
            bar.setPageStep(page);
            bar.setValue(value);
            compareWithPlainStyle(bar, *caching, *plain, ratio);
        }
        bar.setOrientation(Qt::Horizontal);
        bar.resize(200, 17);
        compareWithPlainStyle(bar, *caching, *plain, ratio);
    }
};

QTEST_MAIN(CachingStyleTest)
#include "test_cachingstyle.moc"
