// SPDX-License-Identifier: GPL-3.0-or-later
// The application style draws text-box panels and scroll bars from kept
// pictures. Whatever it kept, each drawing must be the one the underlying
// style makes for the widget as it is now.
#include "shell/cachingstyle.h"
#include "shell/lazyicon.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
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

    // An icon given lazily is made at the first question about it, once for
    // every copy, and answers as the icon it stands for.
    void aLazyIconIsMadeOnceWhenFirstAsked()
    {
        int made = 0;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const QIcon lazy = nivra::lazyIcon([&made, red] {
            ++made;
            return QIcon(red);
        });
        const QIcon copy = lazy;
        QCOMPARE(made, 0);
        QVERIFY(!copy.isNull());
        QCOMPARE(made, 1);
        QCOMPARE(copy.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                 red.toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(lazy.availableSizes(), QList<QSize>{QSize(16, 16)});
        QImage drawn(16, 16, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        lazy.paint(&painter, drawn.rect());
        painter.end();
        QCOMPARE(drawn.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(made, 1);
        QVERIFY(nivra::lazyIcon([] { return QIcon(); }).isNull());
    }

    // A menu bar's overflow button gets the style's own icon, read only
    // when it is drawn.
    void theOverflowIconIsTheBaseStylesReadWhenDrawn()
    {
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon icon = caching->standardIcon(which);
            const QIcon base = plain->standardIcon(which);
            QCOMPARE(icon.availableSizes(), base.availableSizes());
            for (const QSize &size : base.availableSizes())
                QCOMPARE(icon.pixmap(size).toImage(), base.pixmap(size).toImage());
        }
        // Other icons come straight from the base style.
        QCOMPARE(caching->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
                 plain->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
    }
};

QTEST_MAIN(CachingStyleTest)
#include "test_cachingstyle.moc"
