// SPDX-License-Identifier: GPL-3.0-or-later
// Glyph stamps must draw what QPainter::drawGlyphRun draws: the same glyphs
// at the same device pixels, in the same colour, to within rounding.
#include "gradientlist/glyphstamps.h"
#include "gradientlist/stampblend.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <QtTest>

using nivra::GlyphStamps;
using nivra::StampTarget;

namespace {

// A shaded background, so that a glyph blended over the wrong pixels shows.
QImage Background(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(150 + x % 100, 255 - y % 200, 190));
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QGlyphRun Shaped(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns().value(0);
}

// Draws a whole run from stamps, as the list's text shaper does.
bool DrawStamped(GlyphStamps& stamps, QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                 const QRectF* clip = nullptr)
{
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    return stamps.Draw(painter, origin, 0, run.rawFont(), indexes.constData(), positions.constData(),
                       int(indexes.size()), clip);
}

// The program's own Hindi font when the build has made it, else the system's.
QFont HindiOrPlain()
{
    static const int hindi = QFontDatabase::addApplicationFont(qEnvironmentVariable("NIVRA_PROGRAM_DIR")
                                                               + QStringLiteral("/fonts/NivraLegacyDeva-Bold.ttf"));
    QFont font = hindi >= 0 ? QFont(QFontDatabase::applicationFontFamilies(hindi).value(0))
                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(19);
    return font;
}

// Draws a run from stamps or with drawGlyphRun, as a widget paints itself.
class GlyphWidget : public QWidget {
public:
    GlyphWidget(QWidget* parent, QGlyphRun run, bool stamped)
        : QWidget(parent)
        , run_(std::move(run))
        , stamped_(stamped)
    {
    }
    bool drewStamped = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0x20, 0x30, 0x90));
        if (stamped_)
            drewStamped = DrawStamped(stamps_, p, QPointF(4.3, 2), run_);
        else
            p.drawGlyphRun(QPointF(4.3, 2), run_);
    }

private:
    QGlyphRun run_;
    bool stamped_;
    GlyphStamps stamps_;
};

} // namespace

class GlyphStampsTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsDrawGlyphRunDoes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("origin");
        // A plain font, and the program's own Hindi font (its marks sit at
        // fractional offsets from their letters) when the build has made it.
        QStringList families = {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
        const int hindi = QFontDatabase::addApplicationFont(qEnvironmentVariable("NIVRA_PROGRAM_DIR")
                                                            + QStringLiteral("/fonts/NivraLegacyDeva-Bold.ttf"));
        if (hindi >= 0)
            families << QFontDatabase::applicationFontFamilies(hindi).value(0);
        for (const QString& family : families) {
            for (qreal ratio : {1.0, 2.0}) {
                for (const QPointF& origin : {QPointF(3, 20), QPointF(3.3, 20.6), QPointF(7.62, 21.25)}) {
                    const QByteArray name = family.toUtf8() + " " + QByteArray::number(ratio) + "x at "
                        + QByteArray::number(origin.x()) + "," + QByteArray::number(origin.y());
                    QTest::newRow(name.constData()) << family << ratio << origin;
                }
            }
        }
    }
    void drawsAsDrawGlyphRunDoes()
    {
        QFETCH(QString, family);
        QFETCH(qreal, ratio);
        QFETCH(QPointF, origin);
        QFont font(family);
        font.setPixelSize(19);
        font.setBold(true);
        const QStringList texts = {QStringLiteral("Whatever a typed word brings"), QStringLiteral("fi ffl AVAW 1234"),
                                   QStringLiteral("d`k yoZ iqLrd fgUnh ¶ f'k{kk iz;ksx")};
        GlyphStamps stamps;
        for (const QString& text : texts) {
            const QGlyphRun run = Shaped(text, font);
            QVERIFY(!run.glyphIndexes().isEmpty());
            QImage expected = Background(QSize(360, 40), ratio);
            QImage actual = expected.copy();
            {
                QPainter p(&expected);
                p.setPen(QColor(0x80, 0, 0));
                p.drawGlyphRun(origin, run);
            }
            // Twice: the second time every glyph comes from a kept stamp.
            for (int pass = 0; pass < 2; ++pass) {
                QImage image = actual.copy();
                QPainter p(&image);
                p.setPen(QColor(0x80, 0, 0));
                QVERIFY(DrawStamped(stamps, p, origin, run));
                p.end();
                QVERIFY2(LargestDifference(image, expected) <= 2, qPrintable(text));
            }
            // Stamps made ahead for this place and colour are the very ones
            // the draw then uses: it makes none of its own.
            GlyphStamps ahead;
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            ahead.Prepare(origin, 0, run.rawFont(), QColor(0x80, 0, 0).rgba(), int(ratio), indexes.constData(),
                          positions.constData(), int(indexes.size()));
            const qsizetype made = ahead.Size();
            QVERIFY(made > 0);
            QImage image = actual.copy();
            QPainter p(&image);
            p.setPen(QColor(0x80, 0, 0));
            QVERIFY(DrawStamped(ahead, p, origin, run));
            p.end();
            QCOMPARE(ahead.Size(), made);
            QVERIFY2(LargestDifference(image, expected) <= 2, qPrintable(text));
        }
        QVERIFY(stamps.Size() > 0);
    }

    void aNewColourIsANewStamp()
    {
        QFont font;
        font.setPixelSize(16);
        const QGlyphRun run = Shaped(QStringLiteral("ab"), font);
        GlyphStamps stamps;
        // Black, then more colours than the stamps keep at once, then black again.
        QList<QColor> colours{Qt::black, Qt::white};
        for (int i = 0; i < 20; ++i)
            colours << QColor::fromHsv(i * 18, 200, 120);
        colours << Qt::black;
        for (const QColor& colour : colours) {
            QImage expected = Background(QSize(60, 30), 1.0);
            QImage actual = expected.copy();
            QPainter e(&expected);
            e.setPen(colour);
            e.drawGlyphRun(QPointF(2, 18), run);
            e.end();
            QPainter a(&actual);
            a.setPen(colour);
            QVERIFY(DrawStamped(stamps, a, QPointF(2, 18), run));
            a.end();
            QVERIFY(LargestDifference(actual, expected) <= 2);
        }
    }

    void copiesBlendExactlyAsThePainterDoes()
    {
        // Every alpha over every background shade, in pictures whose lines
        // go eight, four and one pixel at a time, some hanging off the image.
        QImage stamp(37, 9, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < stamp.height(); ++y)
            for (int x = 0; x < stamp.width(); ++x) {
                const int a = (x * 7 + y * 29) % 256;
                stamp.setPixel(x, y, qRgba(a * (x % 5) / 4, a * (y % 3) / 2, a / 3, a));
            }
        for (int x = 0; x < 8; ++x) // whole runs of clear and of solid pixels
            stamp.setPixel(x, 0, 0);
        for (int x = 8; x < 16; ++x)
            stamp.setPixel(x, 1, qRgba(9, 200, 30, 255));
        for (int format : {int(QImage::Format_ARGB32_Premultiplied), int(QImage::Format_RGB32)}) {
            const QImage background = Background(QSize(60, 20), 1.0).convertToFormat(QImage::Format(format));
            for (const QPoint& at : {QPoint(3, 2), QPoint(-5, -3), QPoint(40, 15)}) {
                QImage expected = background.copy();
                QPainter e(&expected);
                e.drawImage(at, stamp);
                e.end();
                QImage actual = background.copy();
                QPainter a(&actual);
                StampTarget target;
                QVERIFY(target.Open(a, nullptr));
                target.Blend(stamp, at);
                a.end();
                QCOMPARE(actual, expected);
            }
        }
    }

    void aClipKeepsEveryPixelOutsideIt_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("painterClip");
        QTest::addColumn<int>("format");
        for (qreal ratio : {1.0, 2.0}) {
            QTest::addRow("given %gx", ratio) << ratio << false << int(QImage::Format_ARGB32_Premultiplied);
            QTest::addRow("given %gx, no alpha", ratio) << ratio << false << int(QImage::Format_RGB32);
            QTest::addRow("the painter's %gx", ratio) << ratio << true << int(QImage::Format_ARGB32_Premultiplied);
        }
    }
    void aClipKeepsEveryPixelOutsideIt()
    {
        // The clip is handed in, and the stamps go straight into the image;
        // or the painter has one, and they go through the painter.
        QFETCH(qreal, ratio);
        QFETCH(bool, painterClip);
        QFETCH(int, format);
        const QGlyphRun run = Shaped(QStringLiteral("fgUnh d`k yoZ iqLrd"), HindiOrPlain());
        const QImage background = Background(QSize(220, 50), ratio).convertToFormat(QImage::Format(format));
        const QPointF origin(3.4, 2);
        // Through the middle of several glyphs, in whole logical pixels.
        const QRectF ink = run.boundingRect().translated(origin);
        const QRectF clip = QRectF(ink.left() + ink.width() / 5, ink.top() + ink.height() / 3, ink.width() / 2,
                                   ink.height() / 3)
                                .toAlignedRect();
        QImage expected = background.copy();
        {
            QPainter e(&expected);
            e.setPen(QColor(0x80, 0, 0));
            e.setClipRect(clip);
            e.drawGlyphRun(origin, run);
        }
        QImage actual = background.copy();
        GlyphStamps stamps;
        {
            QPainter a(&actual);
            a.setPen(QColor(0x80, 0, 0));
            if (painterClip)
                a.setClipRect(clip);
            QVERIFY(DrawStamped(stamps, a, origin, run, painterClip ? nullptr : &clip));
        }
        QVERIFY(actual != background);
        QVERIFY(LargestDifference(actual, expected) <= 2);
        const QRect inside = QRectF(clip.topLeft() * ratio, clip.size() * ratio).toRect();
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (!inside.contains(x, y) && actual.pixel(x, y) != background.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside the clip changed").arg(x).arg(y)));
    }

    void aWidgetGetsItsGlyphsWhereverItSits_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void aWidgetGetsItsGlyphsWhereverItSits()
    {
        // A widget paints into its window's picture, offset by where it
        // sits and clipped to itself: the stamps must follow both.
        QFETCH(qreal, ratio);
        const QGlyphRun run = Shaped(QStringLiteral("fgUnh d`k yoZ iqLrd f'k{kk iz;ksx"), HindiOrPlain());
        auto render = [&](bool stamped, bool* drewStamped) {
            QWidget window;
            window.resize(260, 80);
            auto* glyphs = new GlyphWidget(&window, run, stamped);
            glyphs->setGeometry(13, 7, 150, 50); // narrower than the run: it is cut at the right
            QImage image = Background(window.size(), ratio);
            window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            if (drewStamped)
                *drewStamped = glyphs->drewStamped;
            return image;
        };
        bool drewStamped = false;
        const QImage actual = render(true, &drewStamped);
        const QImage expected = render(false, nullptr);
        QVERIFY(drewStamped);
        QVERIFY(actual != Background(QSize(260, 80), ratio));
        QVERIFY(LargestDifference(actual, expected) <= 2);
    }

    void paintersItCannotMatchAreLeftAlone()
    {
        QFont font;
        font.setPixelSize(16);
        const QGlyphRun run = Shaped(QStringLiteral("ab"), font);
        GlyphStamps stamps;
        QImage image = Background(QSize(60, 30), 1.0);
        const QImage before = image.copy();
        QPainter p(&image);
        p.scale(1.5, 1.5);
        QVERIFY(!DrawStamped(stamps, p, QPointF(2, 18), run));
        p.resetTransform();
        p.setOpacity(0.5);
        QVERIFY(!DrawStamped(stamps, p, QPointF(2, 18), run));
        p.end();
        QCOMPARE(image, before);
        QImage fractional = Background(QSize(60, 30), 1.25);
        QPainter f(&fractional);
        QVERIFY(!DrawStamped(stamps, f, QPointF(2, 18), run));
    }
};

QTEST_MAIN(GlyphStampsTest)
#include "tst_glyphstamps.moc"
