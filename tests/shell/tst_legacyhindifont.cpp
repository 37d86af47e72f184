// SPDX-License-Identifier: GPL-3.0-or-later
// The generated Kruti Dev 010 compatible font: what it covers, what it claims,
// and whether Kruti Dev text drawn with it looks like the Unicode word.

#include "inkcompare.h"
#include "shell/appfonts.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <QtTest>

namespace {

const char kUnicodeFamily[] = "Noto Sans Devanagari";
constexpr int kPixelSize = 48;

// Every byte the original font draws something for (its character map).
QList<int> krutiBytesWithGlyphs()
{
    const int ranges[][2] = {{32, 126}, {130, 140}, {144, 148}, {150, 153}, {155, 155}, {159, 165},
                             {167, 171}, {174, 174}, {177, 177}, {179, 180}, {182, 184}, {186, 193},
                             {195, 207}, {209, 212}, {214, 214}, {216, 241}, {243, 249}};
    QList<int> bytes;
    for (const auto &r : ranges)
        for (int b = r[0]; b <= r[1]; ++b)
            bytes.append(b);
    return bytes;
}

// A byte as Kruti Dev text carries it: its Windows-1252 character.
QChar krutiChar(int byte)
{
    static const char16_t c1[32] = {0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x2C6, 0x2030, 0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F,
                                    0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178};
    return byte >= 128 && byte < 160 ? QChar(c1[byte - 128]) : QChar(byte);
}

QString krutiText(const QByteArray &bytes)
{
    QString s;
    for (char c : bytes)
        s += krutiChar(static_cast<unsigned char>(c));
    return s;
}

QString fontPath(const QString &style)
{
    return qEnvironmentVariable("NIVRA_PROGRAM_DIR") + "/fonts/NivraLegacyDeva-" + style + ".ttf";
}

// Feature tags of a GSUB or GPOS table (its FeatureList).
QSet<QString> featureTags(const QByteArray &table)
{
    QSet<QString> tags;
    if (table.size() < 10)
        return tags;
    const auto *d = reinterpret_cast<const uchar *>(table.constData());
    const int list = qFromBigEndian<quint16>(d + 6);
    const int count = qFromBigEndian<quint16>(d + list);
    for (int i = 0; i < count; ++i)
        tags.insert(QString::fromLatin1(table.mid(list + 2 + 6 * i, 4)));
    return tags;
}

QFont hindiFont(const char *family, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(kPixelSize);
    f.setBold(bold);
    return f;
}

double krutiVersusUnicode(const QByteArray &kruti, const QString &unicode, bool bold = false)
{
    return nivra::ink::overlap(nivra::ink::draw(krutiText(kruti), hindiFont("Kruti Dev 010", bold)),
                               nivra::ink::draw(unicode, hindiFont(kUnicodeFamily, bold)));
}

}  // namespace

class LegacyHindiFontTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nivra::installApplicationFonts();
        for (const char *style : {"Regular", "Bold"})
            QVERIFY2(QRawFont(fontPath(style), kPixelSize).isValid(), qPrintable(fontPath(style)));
    }

    void coversEveryKrutiCode_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Regular") << "Regular";
        QTest::newRow("Bold") << "Bold";
    }

    void coversEveryKrutiCode()
    {
        QFETCH(QString, style);
        const QRawFont font(fontPath(style), kPixelSize);
        for (int byte : krutiBytesWithGlyphs()) {
            QVERIFY2(font.supportsCharacter(krutiChar(byte)), qPrintable(QString::number(byte)));
            // Text decoded as Latin-1 carries bytes 128-159 as C1 controls.
            if (byte >= 128 && byte < 160)
                QVERIFY2(font.supportsCharacter(QChar(byte)), qPrintable(QString::number(byte)));
        }
    }

    void claimsLatinOnlyAndShapesWithCaltAndKernOnly_data() { coversEveryKrutiCode_data(); }

    void claimsLatinOnlyAndShapesWithCaltAndKernOnly()
    {
        QFETCH(QString, style);
        const QRawFont font(fontPath(style), kPixelSize);
        QVERIFY(!font.supportedWritingSystems().contains(QFontDatabase::Devanagari));
        QVERIFY(!font.supportsCharacter(QChar(0x0915)));
        QCOMPARE(featureTags(font.fontTable("GSUB")), QSet<QString>{"calt"});
        QCOMPARE(featureTags(font.fontTable("GPOS")), QSet<QString>{"kern"});
        QVERIFY(font.fontTable("GDEF").isEmpty());
    }

    // Vowel signs, reph, nukta, virama and RA-phala take no room of their own
    // and draw over the letter before them.
    void zeroWidthSignsHangOverThePreviousGlyph_data() { coversEveryKrutiCode_data(); }

    void zeroWidthSignsHangOverThePreviousGlyph()
    {
        QFETCH(QString, style);
        const QRawFont font(fontPath(style), kPixelSize);
        for (char code : QByteArray("qswS`aZ~+zW\xaa")) {
            const QChar ch = krutiChar(static_cast<unsigned char>(code));
            const QList<quint32> glyphs = font.glyphIndexesForString(QString(ch));
            QCOMPARE(glyphs.size(), 1);
            const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
            QCOMPARE(advances.first().x(), 0.0);
            const QRectF ink = font.pathForGlyph(glyphs.first()).boundingRect();
            QVERIFY2(!ink.isEmpty() && ink.left() < 0 && ink.center().x() < 0,
                     qPrintable(QString(ch)));
        }
    }

    // Single codes draw the piece the note on Kruti Dev says they draw.
    void codesDrawTheirPiece_data()
    {
        QTest::addColumn<QByteArray>("kruti");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("d KA") << QByteArray("d") << QStringLiteral("क");
        QTest::newRow("[k KHA from half + stem") << QByteArray("[k") << QStringLiteral("ख");
        QTest::newRow("216 KRA") << QByteArray("\xd8") << QStringLiteral("क्र");
        QTest::newRow("K JNYA") << QByteArray("K") << QStringLiteral("ज्ञ");
        QTest::newRow(") DDHA") << QByteArray(")") << QStringLiteral("द्ध");
        QTest::newRow("144 BHA") << QByteArray("\x90") << QStringLiteral("भ");
        QTest::newRow("A danda") << QByteArray("A") << QStringLiteral("।");
        QTest::newRow("229 zero") << QByteArray("\xe5") << QStringLiteral("०");
    }

    void codesDrawTheirPiece()
    {
        QFETCH(QByteArray, kruti);
        QFETCH(QString, unicode);
        for (bool bold : {false, true}) {
            const double iou = krutiVersusUnicode(kruti, unicode, bold);
            QVERIFY2(iou >= 0.8, qPrintable(QString("bold=%1 IoU %2").arg(bold).arg(iou)));
        }
    }

    void wordsLookLikeTheirUnicodeSpelling_data()
    {
        QTest::addColumn<QByteArray>("kruti");
        QTest::addColumn<QString>("unicode");
        // The windows' six labels, read as the original font draws them
        // (the first carries its anusvara on the O-sign).
        QTest::newRow("search word") << QByteArray("'kCn [kksats") << QStringLiteral("शब्द खोंजे");
        QTest::newRow("word number") << QByteArray("'kCn la[;k") << QStringLiteral("शब्द संख्या");
        QTest::newRow("hindi word") << QByteArray("fgUnh 'kCn") << QStringLiteral("हिन्दी शब्द");
        QTest::newRow("english word") << QByteArray("vaxzsth 'kCn") << QStringLiteral("अंग्रेजी शब्द");
        QTest::newRow("devanagari") << QByteArray("nsoukxjh") << QStringLiteral("देवनागरी");
        QTest::newRow("phonetic") << QByteArray("QksusfVd") << QStringLiteral("फोनेटिक");
        // i-sign over a cluster, reph, RA-phala, a stacked conjunct, a nukta
        // letter, a sign Noto fuses with its letter.
        QTest::newRow("sthiti") << QByteArray("fLFkfr") << QStringLiteral("स्थिति");
        QTest::newRow("karyakram") << QByteArray("dk;Z\xd8""e") << QStringLiteral("कार्यक्रम");
        QTest::newRow("priya") << QByteArray("fiz;") << QStringLiteral("प्रिय");
        QTest::newRow("murti") << QByteArray("ewfrZ") << QStringLiteral("मूर्ति");
        QTest::newRow("rashtriya") << QByteArray("jk\"V\xaa""h;") << QStringLiteral("राष्ट्रीय");
        QTest::newRow("khaas") << QByteArray("[+kkl") << QStringLiteral("ख़ास");
        QTest::newRow("hua") << QByteArray("gqvk") << QStringLiteral("हुआ");
    }

    void wordsLookLikeTheirUnicodeSpelling()
    {
        QFETCH(QByteArray, kruti);
        QFETCH(QString, unicode);
        const double iou = krutiVersusUnicode(kruti, unicode);
        QVERIFY2(iou >= 0.75, qPrintable(QString("IoU %1").arg(iou)));
        // The measure must be able to tell words apart: the same Kruti word
        // against another word of about the same length stays well below.
        const double control = krutiVersusUnicode(kruti, QStringLiteral("कमलनयन"));
        QVERIFY2(control < 0.5, qPrintable(QString("control IoU %1").arg(control)));
    }

    // The short-i sign reaches the stem of the cluster after it: short over
    // RA, long over a cluster with half forms (the font's calt feature).
    void shortISignFitsTheClusterAfterIt()
    {
        auto iSignGlyph = [](const QByteArray &kruti) {
            QTextLayout layout(krutiText(kruti), hindiFont("Kruti Dev 010"));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            Q_ASSERT(!runs.isEmpty());
            const QRawFont font = runs.first().rawFont();
            const quint32 glyph = runs.first().glyphIndexes().first();
            return font.pathForGlyph(glyph).boundingRect().right();
        };
        const qreal overRa = iSignGlyph("fj");
        const qreal overKa = iSignGlyph("fd");
        const qreal overStha = iSignGlyph("fLFk");
        QVERIFY2(overRa < overKa && overKa < overStha,
                 qPrintable(QString("%1 %2 %3").arg(overRa).arg(overKa).arg(overStha)));
    }
};

QTEST_MAIN(LegacyHindiFontTest)
#include "tst_legacyhindifont.moc"
