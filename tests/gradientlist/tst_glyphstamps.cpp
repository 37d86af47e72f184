// Glyph stamps must draw what QPainter::drawGlyphRun draws: the same glyphs
// at the same device pixels, in the same colour, to within rounding.
#include "gradientlist/glyphstamps.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>

using nivra::GlyphStamps;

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
bool DrawStamped(GlyphStamps& stamps, QPainter& painter, const QPointF& origin, const QGlyphRun& run)
{
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    return stamps.Draw(painter, origin, 0, run.rawFont(), indexes.constData(), positions.constData(),
                       int(indexes.size()));
}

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
