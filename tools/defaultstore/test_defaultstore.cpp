// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaulttables.h"
#include "dictdreader.h"
#include "senseterms.h"
#include "storewriter.h"

#include "input/krutidevconvert.h"
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeerror.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace nivra::store;

namespace {

QByteArray dictdNumber(qint64 n)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray digits;
    do {
        digits.prepend(alphabet[n % 64]);
        n /= 64;
    } while (n > 0);
    return digits;
}

// A small dictionary in the FreeDict layout with the faults the real data
// has: metadata entries, a headword twice, case variants, "~" joins,
// unknown and empty senses, Latin noise, qualifiers, stray quote lines.
struct Fixture {
    QByteArray index;
    QByteArray data;

    void add(const QByteArray &indexHeadword, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        index += indexHeadword + '\t' + dictdNumber(data.size()) + '\t' + dictdNumber(bytes.size()) + '\n';
        data += bytes;
    }
};

Fixture fixture()
{
    Fixture f;
    f.add("00databaseinfo", QStringLiteral("00-database-info\nEnglish-Hindi FreeDict Dictionary\n1. नहीं\n"));
    f.add("00databaseurl", QStringLiteral("00-database-url\nhttp://freedict.org/\n"));
    f.add("abandon", QStringLiteral("abandon /ɐbˈandən/ <V>\n1. छोड़~देना, त्यागना\n"
                                    "      \"A baby abandoned by its parents was found here.\"\n"
                                    "2. ?\n3.\n"));
    f.add("afghan", QStringLiteral("Afghan /ˈafɡan/ <N>\n1. अफ़गान\n"));
    f.add("afghan", QStringLiteral("afghan /ˈafɡan/ <N>\n1. कम्बल{ऊनी}\n"));
    f.add("keen", QStringLiteral("keen /kˈiːn/ <Adj>\n1. उत्सुक, तीव्र\n      \"He is keen.\n\"\n2. कुशाग्र\n"));
    f.add("keen", QStringLiteral("keen /kˈiːn/ <V>\n1. उत्सुक\n2. विलाप~करना[होना]\n"));
    f.add("ink", QStringLiteral("ink /ˈɪŋk/ <N>\n1. स्याहीr{चमड़ा~आदि~चमकाने~की~स्याही}\n"));
    f.add("passbook", QStringLiteral("passbook /pˈasbʊk/ <N>\nपासबुक\n      \"He goes to the bank.\"\n"));
    f.add("pig out", QStringLiteral("???? <V>\n1. बहुत~खाना\n"));
    f.add("a few", QStringLiteral("a few /ɐ fjˈuː/ <Det>\n1. कुछ, कॆ\n"));
    f.add("hiv", QStringLiteral("HIV /ˌeɪtʃˌaɪvˈiː/ <N>\n1. ?\n"));
    return f;
}

QList<DictdEntry> fixtureEntries()
{
    const Fixture f = fixture();
    QList<DictdEntry> entries;
    QString error;
    if (!DictdReader::read(f.index, f.data, &entries, &error))
        qFatal("%s", qPrintable(error));
    return entries;
}

QString kd(const char16_t *unicode)
{
    return UnicodeToKrutiDev(QString::fromUtf16(unicode));
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestDefaultStore : public QObject {
    Q_OBJECT
private slots:
    void readerSkipsMetadataAndKeepsEntriesInIndexOrder()
    {
        const QList<DictdEntry> entries = fixtureEntries();
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.at(0).headword, QStringLiteral("abandon"));
        QCOMPARE(entries.at(0).senses,
                 QStringList({QStringLiteral("छोड़~देना, त्यागना"), QStringLiteral("?"), QString()}));
        QCOMPARE(entries.at(1).headword, QStringLiteral("Afghan"));
        QCOMPARE(entries.at(3).senses, QStringList({QStringLiteral("उत्सुक, तीव्र"), QStringLiteral("कुशाग्र")}));
        QCOMPARE(entries.at(6).senses, QStringList({QStringLiteral("पासबुक")}));
        QCOMPARE(entries.at(7).headword, QStringLiteral("????"));
    }

    void readerRefusesABrokenIndex_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::newRow("two fields") << QByteArray("word\tA\n");
        QTest::newRow("bad digit") << QByteArray("word\tA\t*\n");
        QTest::newRow("past the end") << QByteArray("word\tA\tBA\n");
    }
    void readerRefusesABrokenIndex()
    {
        QFETCH(QByteArray, index);
        QList<DictdEntry> entries;
        QString error;
        QVERIFY(!DictdReader::read(index, QByteArray("word\n1. x\n"), &entries, &error));
        QVERIFY(!error.isEmpty());
    }

    void headwordLineLosesPronunciationAndPartOfSpeech_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("headword");
        QTest::newRow("plain") << "abandon /ɐbˈandən/ <V>" << "abandon";
        QTest::newRow("slash in word") << "a thorn in one's flesh/side /ɐ θˈɔːn/ <IDM>"
                                       << "a thorn in one's flesh/side";
        QTest::newRow("no ipa") << "???? <V>" << "????";
        QTest::newRow("bare") << "word" << "word";
    }
    void headwordLineLosesPronunciationAndPartOfSpeech()
    {
        QFETCH(QString, line);
        QFETCH(QString, headword);
        QCOMPARE(DictdReader::parseEntry(line + QStringLiteral("\n1. क\n")).headword, headword);
    }

    void senseSplitsIntoTerms_data()
    {
        QTest::addColumn<QString>("sense");
        QTest::addColumn<QStringList>("headwords");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char *name, const char16_t *sense, QStringList heads, QStringList shown) {
            QTest::newRow(name) << QString::fromUtf16(sense) << heads << shown;
        };
        row("tilde joins", u"छोड़~देना, त्यागना", {u"छोड़ देना"_qs, u"त्यागना"_qs},
            {u"छोड़ देना"_qs, u"त्यागना"_qs});
        row("qualifier", u"उकसाना{बुरे~काम~के~लिये}", {u"उकसाना"_qs}, {u"उकसाना (बुरे काम के लिये)"_qs});
        row("leading qualifier, mixed closer", u"{संगीत~संबंधी)संगत", {u"संगत"_qs},
            {u"संगत (संगीत संबंधी)"_qs});
        row("latin noise", u"स्याहीr{deviation}", {u"स्याही"_qs}, {u"स्याही"_qs});
        row("unknown", u"?", {}, {});
        row("empty", u"", {}, {});
        row("trailing full stop", u"रोगप्रतिकारक.", {u"रोगप्रतिकारक"_qs}, {u"रोगप्रतिकारक"_qs});
        row("visarga colon kept", u"वस्तुत:", {u"वस्तुत:"_qs}, {u"वस्तुत:"_qs});
        row("stray sense number", u"3 प्रसन्नता, ९पहाड़ी", {u"प्रसन्नता"_qs, u"पहाड़ी"_qs},
            {u"प्रसन्नता"_qs, u"पहाड़ी"_qs});
        row("a real number stays", u"31 अक्तूबर", {u"31 अक्तूबर"_qs}, {u"31 अक्तूबर"_qs});
        row("comma inside qualifier", u"क{ख, ग}, घ", {u"क"_qs, u"घ"_qs}, {u"क (ख, ग)"_qs, u"घ"_qs});
    }
    void senseSplitsIntoTerms()
    {
        QFETCH(QString, sense);
        QFETCH(QStringList, headwords);
        QFETCH(QStringList, shown);
        QStringList gotHeads;
        QStringList gotShown;
        for (const SenseTerm &t : SenseTerms(sense)) {
            gotHeads << t.headword;
            gotShown << t.shown;
        }
        QCOMPARE(gotHeads, headwords);
        QCOMPARE(gotShown, shown);
    }

    void englishTableMergesHeadwordsInAlphabeticalOrder()
    {
        const DefaultTables t = BuildDefaultTables(fixtureEntries());
        QStringList heads;
        for (const WordPair &p : t.englishToHindi)
            heads << p.headword;
        // "Afghan" and "afghan" are one row; "????" is no headword; "hiv"
        // keeps its row with no translation.
        QCOMPARE(heads, QStringList({"a few", "abandon", "afghan", "hiv", "ink", "keen", "passbook"}));
        QCOMPARE(t.englishToHindi.at(1).translation, kd(u"छोड़ देना, त्यागना"));
        QCOMPARE(t.englishToHindi.at(2).translation, kd(u"अफ़गान; कम्बल (ऊनी)"));
        QCOMPARE(t.englishToHindi.at(3).translation, QString());
        // Repeated terms of the second "keen" are not repeated.
        QCOMPARE(t.englishToHindi.at(5).translation, kd(u"उत्सुक, तीव्र; कुशाग्र; विलाप करना (होना)"));
        // A term Kruti Dev cannot hold is left out.
        QCOMPARE(t.englishToHindi.at(0).translation, kd(u"कुछ"));
    }

    void hindiTableHoldsEachTermOnceInHindiOrder()
    {
        const DefaultTables t = BuildDefaultTables(fixtureEntries());
        QStringList heads;
        QStringList english;
        for (const WordPair &p : t.hindiToEnglish) {
            heads << KrutiDevToUnicode(p.headword);
            english << p.translation;
        }
        const QStringList expected = {u"अफ़गान"_qs, u"उत्सुक"_qs, u"कम्बल"_qs, u"कुछ"_qs,
                                      u"कुशाग्र"_qs, u"छोड़ देना"_qs, u"तीव्र"_qs, u"त्यागना"_qs,
                                      u"पासबुक"_qs, u"विलाप करना"_qs, u"स्याही"_qs};
        QStringList expectedNfc;
        for (const QString &e : expected)
            expectedNfc << e.normalized(QString::NormalizationForm_C);
        QCOMPARE(heads, expectedNfc);
        QCOMPARE(english.at(1), QStringLiteral("keen"));
        QCOMPARE(english.at(3), QStringLiteral("a few"));
    }

    void hindiOrderFollowsTheAlphabet()
    {
        // Vowels before consonants, anusvara before a consonant, a letter
        // before its vowel signs, a dotted letter beside its plain one.
        const QStringList inOrder = {u"अब"_qs, u"आम"_qs, u"कं"_qs, u"कक"_qs, u"कलम"_qs, u"क़लम"_qs, u"कल्पना"_qs,
                                     u"का"_qs, u"कि"_qs, u"कौ"_qs, u"क्या"_qs, u"ख"_qs};
        for (int i = 0; i + 1 < inOrder.size(); ++i)
            QVERIFY2(HindiBefore(UnicodeToKrutiDev(inOrder.at(i)), UnicodeToKrutiDev(inOrder.at(i + 1))),
                     qPrintable(inOrder.at(i)));
    }

    void storeIsWrittenWithSerialNumbersAndNeverReplaced()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const DefaultTables t = BuildDefaultTables(fixtureEntries());
        QString error;
        QCOMPARE(WriteDefaultStore(dir.path(), QStringLiteral("pw; with \\ odd"), t, &error),
                 WriteResult::Written);
        const QString store = dir.filePath(QStringLiteral("Divev.mdb"));
        QVERIFY(QFile::exists(store));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("Divev.mdb")}));

        auto connection = std::make_shared<Connection>();
        connection->Open(buildConnectionString(dir.path(), QStringLiteral("pw; with \\ odd")));
        for (const auto &[queries, rows] :
             {std::pair{&englishToHindiQueries(), &t.englishToHindi},
              std::pair{&hindiToEnglishQueries(), &t.hindiToEnglish}}) {
            Recordset rs;
            rs.Open(plainQuery(*queries, queries->allRows), connection);
            qint64 sno = 0;
            for (; !rs.isEOF(); rs.MoveNext()) {
                QCOMPARE(rs.Fields(0).toLongLong(), sno + 1);
                QCOMPARE(rs.Fields(1).toString(), rows->at(sno).headword);
                QCOMPARE(rs.Fields(2).toString(), rows->at(sno).translation);
                ++sno;
            }
            QCOMPARE(sno, rows->size());
        }
        connection->Close();

        const QByteArray before = fileHash(store);
        QCOMPARE(WriteDefaultStore(dir.path(), QStringLiteral("other"), t, &error), WriteResult::AlreadyThere);
        QCOMPARE(fileHash(store), before);

        // Keyed: another password cannot read it.
        auto wrong = std::make_shared<Connection>();
        QVERIFY_THROWS_EXCEPTION(StoreError, wrong->Open(buildConnectionString(dir.path(), QStringLiteral("x"))));
    }
};

QTEST_GUILESS_MAIN(TestDefaultStore)
#include "test_defaultstore.moc"
