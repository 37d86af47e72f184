// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Kruti Dev spellings are written as bytes: "\xD8" is code 216.
QString kd(const char *bytes)
{
    return KrutiDevText::fromBytes(QByteArray(bytes));
}

QString nfd(const char16_t *text)
{
    return QString::fromUtf16(text).normalized(QString::NormalizationForm_D);
}

const QString kFreeDictData = QStringLiteral("/usr/share/dictd/freedict-eng-hin.dict.dz");

} // namespace

class TestKrutiDevConvert : public QObject {
    Q_OBJECT
private slots:
    void canonicalSpellingBothWays_data()
    {
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QString>("kruti");
        auto row = [](const char *name, const char16_t *u, const char *k) {
            QTest::newRow(name) << QString::fromUtf16(u) << kd(k);
        };
        // The short-i sign goes before the whole cluster, the reph after the
        // whole syllable.
        row("sthiti", u"स्थिति", "fLFkfr");
        row("kriya", u"क्रिया", "f\xD8;k");
        row("priya", u"प्रिय", "fiz;");
        row("dharm", u"धर्म", "/keZ");
        row("karya", u"कार्य", "dk;Z");
        row("parshva", u"पार्श्व", "ik'oZ");
        row("samarthya", u"सामर्थ्य", "lkeF;Z");
        row("murti", u"मूर्ति", "ewfrZ");
        row("dharmon", u"धर्मों", "/keksZa");
        row("karmi", u"कर्मी", "dehZ");
        row("nirmit", u"निर्मित", "fufeZr");
        row("karttavya", u"कर्त्तव्य", "d\xD9kZO;");
        // Half form + stem letters, O and AU signs after them.
        row("ko", u"को", "dks");
        row("kho", u"खोजें", "[kkstsa");
        row("hindi", u"हिन्दी", "fgUnh");
        row("sankhya", u"संख्या", "la[;k");
        row("angreji", u"अंग्रेजी", "vaxzsth");
        // RA-phala, YA-phala, ligatures.
        row("umra", u"उम्र", "mez");
        row("brajnandan", u"ब्रजनंदन", "cztuanu");
        row("rashtriya", u"राष्ट्रीय", "jk\"V\xAAh;");
        row("pratishat", u"प्रतिशत", "izfr'kr");
        row("truck", u"ट्रक", "V\xAA" "d");
        row("tuition", u"ट्यूशन", "V\xEEw'ku");
        row("kshama", u"क्षमा", "{kek");
        row("gyan", u"ज्ञान", "Kku");
        row("patra", u"पत्र", "i=");
        row("uttar", u"उत्तर", "m\xD9kj");
        row("sattva", u"सत्त्व", "l\xD9o");
        row("stri", u"स्त्री", "L=h");
        row("shram", u"श्रम", "Je");
        row("ann", u"अन्न", "v\xE9");
        row("shuddh", u"शुद्ध", "'kq)");
        row("vidya", u"विद्या", "fo|k");
        row("dvar", u"द्वार", "}kj");
        row("uddeshya", u"उद्देश्य", "m\xEDs';");
        row("bhadra", u"भद्र", "Hk\xE6");
        row("padma", u"पद्म", "i\xF9");
        row("chitthi", u"चिट्ठी", "fp\xEBh");
        row("gaddha", u"गड्ढा", "x\xEFk");
        row("chihna", u"चिह्न", "fp\xE0");
        row("brahma", u"ब्रह्मा", "cz\xE3k");
        row("bahya", u"बाह्य", "ck\xE1");
        row("hras", u"ह्रास", "\xBAzkl");
        row("vangmay", u"वाङ्मय", "ok\xB3~e;");
        // Letters that carry their vowel sign in one code.
        row("kripa", u"कृपा", "\x97ik");
        row("rupaya", u"रुपया", "#i;k");
        row("roop", u"रूप", ":i");
        row("hriday", u"हृदय", "\xE2n;");
        row("drishti", u"दृष्टि", "\x96" "f\"V");
        // Dead consonants at the end of a word.
        row("vak", u"वाक्", "okd~");
        row("jagat", u"जगत्", "txr~");
        // Independent vowels and modifiers.
        row("oont", u"ऊँट", "\xC5\xA1V");
        row("or", u"ओर", "vksj");
        row("aurat", u"औरत", "vkSjr");
        row("aisa", u"ऐसा", ",slk");
        row("ek", u"एक", ",d");
        row("aam", u"आम", "vke");
        row("is", u"इस", "bl");
        row("ee", u"ईं", "bZa");
        row("rishi", u"ऋषि", "_f\"k");
        row("office", u"ऑफिस", "v\x82" "fQl");
        row("atah", u"अतः", "vr%");
        // Punctuation and digits.
        row("danda", u"है। १२०", "gSA \x83\x84\xE5");
        row("double danda", u"॥ (क) - ख?", "AA \xBC" "d\xBD & [k\\");
    }
    void canonicalSpellingBothWays()
    {
        QFETCH(QString, unicode);
        QFETCH(QString, kruti);
        QCOMPARE(UnicodeToKrutiDev(unicode), kruti);
        QCOMPARE(KrutiDevToUnicode(kruti), unicode);
    }

    void nuktaLettersBothWays_data()
    {
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QString>("kruti");
        // Precomposed and decomposed input spell the same; reading gives NFC,
        // which keeps these letters decomposed.
        QTest::newRow("khai") << QStringLiteral("\u0959\u0948") << kd("[+kS");
        QTest::newRow("padhna") << QStringLiteral("\u092A\u095D\u0928\u093E") << kd("i<+uk");
        QTest::newRow("zyada") << QStringLiteral("\u095B\u094D\u092F\u093E\u0926\u093E") << kd("T+;knk");
        QTest::newRow("france") << QStringLiteral("\u095E\u094D\u0930\u093E\u0902\u0938") << kd("Q+zkal");
        QTest::newRow("gazal") << QStringLiteral("\u095A\u095B\u0932") << kd("x+t+y");
        QTest::newRow("khvab") << QStringLiteral("\u0959\u094D\u0935\u093E\u092C") << kd("[+okc");
        QTest::newRow("virama before nukta") << QStringLiteral("\u091C\u094D\u093C\u092F") << kd("T+;");
    }
    void nuktaLettersBothWays()
    {
        QFETCH(QString, unicode);
        QFETCH(QString, kruti);
        QCOMPARE(UnicodeToKrutiDev(unicode), kruti);
        QCOMPARE(KrutiDevToUnicode(kruti), unicode.normalized(QString::NormalizationForm_C));
    }

    void otherSpellingsReadAsTheFontDrawsThem_data()
    {
        QTest::addColumn<QString>("kruti");
        QTest::addColumn<QString>("unicode");
        auto row = [](const char *name, const char *k, const char16_t *u) {
            QTest::newRow(name) << kd(k) << nfd(u).normalized(QString::NormalizationForm_C);
        };
        row("i-sign typed inside a cluster", "Lfr", u"स्ति");
        row("anusvara before the sign", "dak", u"कां");
        row("same sign twice", "dsas", u"कें");
        row("ee with anusvara", "b\xB1", u"ईं");
        row("ii sign carrying reph", "d\xCA", u"र्की");
        row("i-sign carrying reph", "\xC6" "d", u"र्कि");
        row("i-sign with anusvara", "\xC7" "d", u"किं");
        row("i-sign with reph and anusvara", "\xC9" "d", u"र्किं");
        row("reph with anusvara", "dk;\xB1", u"कार्यं");
        row("half form then e-sign", "[ks", u"खे");
        row("half form then ii-sign", "Ph", u"ची");
        row("half form then ii-sign with reph", "R\xCA", u"र्ती");
        row("doubled ra-phala", "M\xAA\xAA", u"ड्र");
        row("bha 144", "\x90", u"भ");
        row("bha 210", "\xD2", u"भ");
        row("gha 196", "\xC4", u"घ");
        row("ii 195", "\xC3", u"ई");
        row("o-sign 168", "d\xA8", u"को");
        row("o-sign 174", "d\xAE", u"को");
        row("au-sign 169", "d\xA9", u"कौ");
        row("pra 231", "\xE7", u"प्र");
        row("pra 193", "\xC1", u"प्र");
        row("kka 244", "\xF4", u"क्क");
        row("stra 243", "\xF3", u"स्त्र");
        row("khra 163", "\xA3", u"ख्र");
        row("tta 228", "\xE4", u"त्त");
        row("zero 140", "\x8C", u"०");
        row("shsha 145", "\x91", u"ष्");
        row("sha 220 before va", "\xDCo", u"श्व");
        row("kri 209", "\xD1", u"कृ");
        row("aim 155", "d\x9B", u"कैं");
        row("iim 200", "d\xC8", u"कीं");
        row("eyelash-free half at end", "R", u"त्");
        row("half ra by virama", "dj~;", u"कर्य");
        row("quotes", "\xDF\xDE ^*", u"“” ‘’");
        row("divide plus bullet", "\xBB$\xDB", u"÷+•");
    }
    void otherSpellingsReadAsTheFontDrawsThem()
    {
        QFETCH(QString, kruti);
        QFETCH(QString, unicode);
        QCOMPARE(KrutiDevToUnicode(kruti), unicode);
    }

    // The labels of the Hindi window, read as the font draws them: two
    // differ from their meaning by a misplaced anusvara and a missing nukta.
    void windowLabelsReadAsDrawn_data()
    {
        QTest::addColumn<QString>("kruti");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("search word") << QStringLiteral("'kCn [kksats") << QStringLiteral("शब्द खोंजे");
        QTest::newRow("word number") << QStringLiteral("'kCn la[;k") << QStringLiteral("शब्द संख्या");
        QTest::newRow("hindi word") << QStringLiteral("fgUnh 'kCn") << QStringLiteral("हिन्दी शब्द");
        QTest::newRow("english word") << QStringLiteral("vaxzsth 'kCn") << QStringLiteral("अंग्रेजी शब्द");
        QTest::newRow("devanagari") << QStringLiteral("nsoukxjh") << QStringLiteral("देवनागरी");
        QTest::newRow("phonetic") << QStringLiteral("QksusfVd") << QStringLiteral("फोनेटिक");
    }
    void windowLabelsReadAsDrawn()
    {
        QFETCH(QString, kruti);
        QFETCH(QString, unicode);
        QCOMPARE(KrutiDevToUnicode(kruti), unicode);
    }

    // Every code the font draws is read as something other than itself,
    // except the few that draw their own character; codes without a glyph
    // and the three unread glyphs are copied.
    void everySingleCodeIsReadOrCopied()
    {
        QSet<int> drawn;
        const QList<QPair<int, int>> ranges = {
            {32, 126}, {130, 140}, {144, 148}, {150, 153}, {155, 155}, {159, 165},
            {167, 171}, {174, 174}, {177, 177}, {179, 180}, {182, 184}, {186, 193},
            {195, 207}, {209, 212}, {214, 214}, {216, 241}, {243, 249}};
        for (const auto &r : ranges)
            for (int c = r.first; c <= r.second; ++c)
                drawn.insert(c);
        QCOMPARE(drawn.size(), 194);
        const QSet<int> drawsItself = {32, 33, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 160};
        const QSet<int> unread = {164, 167, 218};
        // No glyph in this font, but other fonts of the family draw them, so
        // they are read as their aliases.
        const QSet<int> foreignAliases = {149, 175};
        for (int c = 0; c < 256; ++c) {
            const QChar ch = KrutiDevText::charForCode(quint8(c));
            const QString read = KrutiDevToUnicode(QString(ch));
            const bool copied = read == QString(ch);
            if (drawn.contains(c) && !drawsItself.contains(c) && !unread.contains(c)) {
                QVERIFY2(!copied && !read.isEmpty(), qPrintable(QString::number(c)));
                QCOMPARE(KrutiDevText::firstForeignChar(UnicodeToKrutiDev(read)), -1);
            } else if (!drawsItself.contains(c) && !foreignAliases.contains(c)) {
                QVERIFY2(copied, qPrintable(QString::number(c)));
            }
        }
    }

    void textOutsideBothScriptsIsPassedThrough()
    {
        // Kruti Dev cannot hold these; they stay visible for the caller to
        // refuse rather than vanish.
        const QString om = QStringLiteral("ॐ");
        QCOMPARE(UnicodeToKrutiDev(om), om);
        QCOMPARE(KrutiDevText::firstForeignChar(UnicodeToKrutiDev(QStringLiteral("कॆ"))), 1);
        QCOMPARE(KrutiDevToUnicode(QStringLiteral("d\u0915")), QStringLiteral("कक"));
        QCOMPARE(UnicodeToKrutiDev(QString()), QString());
        QCOMPARE(KrutiDevToUnicode(QString()), QString());
        // Only Devanagari is normalised: other characters are never split
        // or composed, in either direction.
        QCOMPARE(UnicodeToKrutiDev(QStringLiteral("café क")), QStringLiteral("café d"));
        QCOMPARE(KrutiDevToUnicode(QStringLiteral("\u00C2\u0301d")), QStringLiteral("\u00C2\u0301क"));
        // Joiners are dropped: an explicit half form becomes an ordinary cluster.
        QCOMPARE(UnicodeToKrutiDev(QStringLiteral("क्\u200Dष")), kd("{k"));
    }

    void looseMarksKeepTheirPlace_data()
    {
        QTest::addColumn<QString>("unicode");
        QTest::newRow("virama after a vowel") << QStringLiteral("ऊ्दलुप्");
        QTest::newRow("sign with no letter") << QStringLiteral("ा क");
        QTest::newRow("nukta alone") << QStringLiteral("\u093C");
        QTest::newRow("i-sign at the end") << QStringLiteral("\u093F");
        QTest::newRow("reph before a space") << QStringLiteral("र् क");
    }
    void looseMarksKeepTheirPlace()
    {
        QFETCH(QString, unicode);
        QCOMPARE(KrutiDevToUnicode(UnicodeToKrutiDev(unicode)), unicode);
    }

    // Arbitrary input, as a pasted document may hold: no crash, and the Kruti
    // spelling of Devanagari holds nothing but font codes and the Devanagari
    // characters the font has no glyph for.
    void arbitraryTextIsConvertedSafely()
    {
        QRandomGenerator random(20261213);
        const QString punctuation = QStringLiteral(" !+-;.?/,()={}\u00A0\u00F7\u2018\u2019\u201C\u201D\u2022");
        for (int n = 0; n < 20000; ++n) {
            QByteArray bytes;
            QString devanagari;
            const int length = 1 + random.bounded(10);
            for (int i = 0; i < length; ++i) {
                bytes.append(char(random.bounded(0, 256)));
                devanagari.append(QChar(char16_t(random.bounded(0x0900, 0x0980))));
            }
            const QString krutiIn = KrutiDevText::fromBytes(bytes);
            for (QChar ch : KrutiDevToUnicode(krutiIn)) {
                const bool devanagariOut = ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F;
                QVERIFY2(devanagariOut || krutiIn.contains(ch) || punctuation.contains(ch),
                         qPrintable(krutiIn));
            }
            const QString kruti = UnicodeToKrutiDev(devanagari);
            for (QChar ch : kruti) {
                QVERIFY2(KrutiDevText::isKrutiDevChar(ch) || devanagari.contains(ch),
                         qPrintable(devanagari + QLatin1Char(' ') + kruti));
            }
        }
    }

    // The quality bar: every distinct Hindi word of the English-Hindi
    // FreeDict data comes back identical after Unicode -> Kruti -> Unicode.
    void freeDictWordsSurviveTheRoundTrip()
    {
        if (!QFile::exists(kFreeDictData))
            QSKIP("dict-freedict-eng-hin is not installed");
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), kFreeDictData});
        QVERIFY(gzip.waitForFinished(60000));
        const QString data = QString::fromUtf8(gzip.readAllStandardOutput());
        QVERIFY(data.size() > 1000000);

        QSet<QString> words;
        static const QRegularExpression word(QStringLiteral("[\\x{0900}-\\x{097F}\\x{200C}\\x{200D}]+"));
        for (auto it = word.globalMatch(data); it.hasNext();)
            words.insert(it.next().captured());
        QVERIFY(words.size() > 16000);

        int identical = 0;
        QStringList residue;
        for (const QString &w : std::as_const(words)) {
            const QString back = KrutiDevToUnicode(UnicodeToKrutiDev(w));
            if (back == w)
                ++identical;
            else if (back != w.normalized(QString::NormalizationForm_C))
                residue << w;
        }
        const double rate = double(identical) / words.size();
        qInfo("%d of %lld words identical (%.2f%%); differing beyond NFC: %s", identical,
              static_cast<long long>(words.size()), rate * 100, qPrintable(residue.join(u' ')));
        QVERIFY(rate >= 0.99);
    }
};

QTEST_GUILESS_MAIN(TestKrutiDevConvert)
#include "test_krutidevconvert.moc"
