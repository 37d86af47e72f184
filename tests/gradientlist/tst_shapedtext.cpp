// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/shapedtext.h"
#include "gradientlist/shapedtextcache.h"
#include "shell/appfonts.h"

#include <QFontInfo>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <functional>
#include <memory>

using namespace nivra;

namespace {

// The plain font of the other list tests, and the dictionary's list font
// (Kruti Dev 010 codes drawn with the program's own Devanagari font).
QFont TestFont(const QString& which)
{
    if (which == "kruti") {
        QFont font(QStringLiteral("Kruti Dev 010"));
        font.setPointSizeF(14.25);
        font.setBold(true);
        return font;
    }
    QFont font;
    font.setPixelSize(which == "plain12" ? 12 : 16);
    // A form may give the list an underlined or struck-out font.
    if (which == "decorated") {
        font.setUnderline(true);
        font.setStrikeOut(true);
    }
    return font;
}

bool KrutiAvailable()
{
    return QFontInfo(TestFont("kruti")).family() == QLatin1String(kLegacyHindiFamily);
}

QImage Blank(QSize logical, qreal ratio)
{
    QImage image(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The row list as the dictionary fills it, `size` logical pixels.
std::unique_ptr<GradientListBox> MakeList(const QStringList& items, const QFont& font)
{
    auto list = std::make_unique<GradientListBox>();
    list->SetListFont(font);
    list->resize(180, 140);
    list->SetRedrawFlag(false);
    for (int i = 0; i < items.size(); ++i)
        list->AddItem(items[i], i);
    list->SetRedrawFlag(true);
    list->SetListIndex(1);
    return list;
}

QImage Render(GradientListBox& list, qreal ratio)
{
    QImage image = Blank(list.size(), ratio);
    QPainter p(&image);
    list.PaintTo(p, QRect(QPoint(0, 0), list.size()));
    return image;
}

QStringList Words(int count, const QString& stem = QStringLiteral("d`k"))
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << stem + QString::number(i);
    return out;
}

} // namespace

class ShapedTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawsTheSamePixelsAsStaticText_data();
    void drawsTheSamePixelsAsStaticText();
    void listNeverShowsStaleText_data();
    void listNeverShowsStaleText();
    void cacheStaysWithinItsBoundAndKeepsTextsInUse();
    void rowsAroundTheViewAreShapedWhileIdle();
};

void ShapedTextTest::initTestCase()
{
    installApplicationFonts();
}

void ShapedTextTest::drawsTheSamePixelsAsStaticText_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("at");
    for (const char* font : {"plain16", "plain12", "decorated", "kruti"}) {
        for (qreal ratio : {1.0, 2.0}) {
            // Right-aligned rows start at fractional positions.
            for (QPointF at : {QPointF(3, 2), QPointF(3.4, 2)}) {
                QTest::addRow("%s ratio %g x %g", font, ratio, at.x()) << QString(font) << ratio << at;
            }
        }
    }
}

void ShapedTextTest::drawsTheSamePixelsAsStaticText()
{
    QFETCH(QString, font);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, at);
    if (font == "kruti" && !KrutiAvailable())
        QSKIP("the program's fonts are not installed beside the tests");
    // Kruti Dev codes with joins and sign-length choices, marks, a word
    // needing a fallback font (Devanagari in a Latin font), tabs and spaces.
    const QStringList texts = {QStringLiteral("'kCn [kksats"), QStringLiteral("fdrkc"),
                               QStringLiteral("d`k0000500"), QStringLiteral("nsoukxjh"),
                               QStringLiteral("QksusfVd Z~"), QStringLiteral("word \u0915\u093F\u0924\u093E\u092C"),
                               QStringLiteral("a\tb  c"), QStringLiteral("&&")};
    for (const QString& text : texts) {
        QImage old = Blank(QSize(260, 40), ratio);
        {
            QPainter p(&old);
            p.setFont(TestFont(font));
            p.setPen(Qt::black);
            QStaticText shaped(text);
            shaped.setTextFormat(Qt::PlainText);
            shaped.setTextWidth(-1);
            shaped.prepare(QTransform(), TestFont(font));
            p.drawStaticText(at, shaped);
        }
        QImage fresh = Blank(QSize(260, 40), ratio);
        TextShaper shaper;
        ShapedText shaped;
        {
            QPainter p(&fresh);
            p.setFont(TestFont(font));
            p.setPen(Qt::black);
            shaper.Reset(p.font());
            shaped = shaper.Shape(text);
            shaper.Draw(p, at, shaped);
        }
        QVERIFY2(old == fresh, qPrintable(text));
        // The ink bounds hold every drawn pixel. Decorated text has none
        // and is always clipped to its cell.
        QCOMPARE(shaped.ink.isEmpty(), font == "decorated");
        const QRect ink = QRectF(shaped.ink).translated(at).toAlignedRect();
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (!shaped.ink.isEmpty() && fresh.pixel(x, y) != qRgb(255, 255, 255))
                    QVERIFY2(ink.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))),
                             qPrintable(QString("%1: ink at %2,%3").arg(text).arg(x).arg(y)));
        QStaticText measured(text);
        measured.setTextFormat(Qt::PlainText);
        measured.prepare(QTransform(), TestFont(font));
        QCOMPARE(qRound(shaped.width * 64), qRound(measured.size().width() * 64));
    }
}

void ShapedTextTest::listNeverShowsStaleText_data()
{
    // A list painted once, then changed, must paint exactly as a list made
    // in its final state and never painted before.
    using Change = std::function<void(GradientListBox&)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("finalItems");
    QTest::addColumn<QString>("finalFont");
    QTest::addColumn<qreal>("finalRatio");
    const QStringList items = Words(12);
    QStringList replaced = items;
    replaced[2] = QStringLiteral("WWWWWW");
    QTest::newRow("text replaced") << Change([](GradientListBox& l) {
        l.RemoveItem(2);
        l.AddItem(QStringLiteral("WWWWWW"), 2);
    }) << replaced << QString("plain16") << 1.0;
    QTest::newRow("item removed") << Change([](GradientListBox& l) { l.RemoveItem(0); })
                                  << items.mid(1) << QString("plain16") << 1.0;
    QTest::newRow("font changed") << Change([](GradientListBox& l) { l.SetListFont(TestFont("plain12")); })
                                  << items << QString("plain12") << 1.0;
    QTest::newRow("ratio changed") << Change([](GradientListBox&) {}) << items << QString("plain16") << 2.0;
}

void ShapedTextTest::listNeverShowsStaleText()
{
    QFETCH(std::function<void(GradientListBox&)>, change);
    QFETCH(QStringList, finalItems);
    QFETCH(QString, finalFont);
    QFETCH(qreal, finalRatio);
    auto used = MakeList(Words(12), TestFont("plain16"));
    Render(*used, 1.0);
    change(*used);
    auto fresh = MakeList(finalItems, TestFont(finalFont));
    fresh->SetListIndex(used->ListIndex());
    QVERIFY(Render(*used, finalRatio) == Render(*fresh, finalRatio));
}

void ShapedTextTest::cacheStaysWithinItsBoundAndKeepsTextsInUse()
{
    ShapedTextCache cache(8);
    QImage image = Blank(QSize(10, 10), 1);
    QPainter p(&image);
    p.setFont(TestFont("plain16"));
    cache.SetContext(p.font(), image.logicalDpiY(), 1.0);
    const QStringList words = Words(100, QStringLiteral("w"));
    for (const QString& word : words) {
        cache.Get(word);
        cache.Get(QStringLiteral("kept")); // in view all along
        QVERIFY(cache.Size() <= cache.Capacity());
        QVERIFY(cache.Contains(word));
        QVERIFY(cache.Contains(QStringLiteral("kept")));
    }
    // Shaping ahead fills the cache but never pushes texts out.
    int prepared = 0;
    for (const QString& word : Words(20, QStringLiteral("ahead")))
        prepared += cache.Prepare(word, false) ? 1 : 0;
    QVERIFY(prepared < 20);
    QVERIFY(cache.Contains(QStringLiteral("kept")));
    QVERIFY(cache.Contains(words.last()));
    // Another font starts over.
    const int generation = cache.Generation();
    cache.SetContext(TestFont("plain12"), image.logicalDpiY(), 1.0);
    QCOMPARE(cache.Size(), 0);
    QVERIFY(cache.Generation() != generation);
}

void ShapedTextTest::rowsAroundTheViewAreShapedWhileIdle()
{
    const QStringList items = Words(3000, QStringLiteral("row"));
    auto list = MakeList(items, TestFont("plain16"));
    list->DisplayFrom(1500);
    Render(*list, 1.0);
    const int top = list->TopIndex();
    const int rows = list->VisibleRowCount();
    QVERIFY(list->RowTextShaped(items[top]));
    QVERIFY(!list->RowTextShaped(items[top + rows + 5]));
    // Rows below the view first, then a few above it; nothing far off, so
    // the shaped texts stay a few screenfuls however long the list.
    QTRY_VERIFY_WITH_TIMEOUT(list->RowTextShaped(items[top + rows + 5]), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(list->RowTextShaped(items[top - 5]), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!list->ShapingAhead(), 5000);
    QVERIFY(list->RowTextShaped(items[top + rows + 200]));
    QVERIFY(!list->RowTextShaped(items.first()));
    QVERIFY(!list->RowTextShaped(items.last()));
    QVERIFY(list->ShapedRowTexts() <= 2048);
    // A row far off is shaped when it comes into view.
    list->DisplayFrom(2900);
    Render(*list, 1.0);
    QVERIFY(list->RowTextShaped(items[list->TopIndex()]));
}

QTEST_MAIN(ShapedTextTest)
#include "tst_shapedtext.moc"
