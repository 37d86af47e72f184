// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevconvert.h"
#include "input/romankey.h"

#include <QTest>

using nivra::FoldedDevanagariKey;
using nivra::FoldRomanTyped;
using nivra::RomanKey;

namespace {

bool finds(const QString &typed, const QString &word)
{
    return RomanKey(word).startsWith(FoldRomanTyped(typed));
}

// The places where a word's spelling, cut short, folds to something that is
// not yet the start of its key: "n"/"m" about to be dropped before the next
// consonant ("hin|di"), and the first letter of "ph", "ee", "oo" and of the
// second "ch" in "chch", which fold to another letter or to none once the
// next one is typed ("p|hal", "bachc|ha").
bool knownUnsettledCut(const QString &spelling, qsizetype cut)
{
    if (cut == 0 || cut >= spelling.size())
        return false;
    const QString before = spelling.left(cut).toLower();
    const QChar last = before.back();
    const QChar next = spelling.at(cut).toLower();
    const bool nextIsConsonant = next.isLetter() && !QStringLiteral("aeiou").contains(next);
    return ((last == u'n' || last == u'm') && nextIsConsonant) || (last == u'p' && next == u'h')
        || (last == u'e' && next == u'e') || (last == u'o' && next == u'o')
        || (before.endsWith(QStringLiteral("chc")) && next == u'h');
}

} // namespace

class TestRomanKey : public QObject {
    Q_OBJECT
private slots:
    // Words and the ways people spell them on a Latin keyboard.
    void romanSpellingsFindTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("spellings");
        auto row = [](const char *name, const char16_t *word, QStringList spellings) {
            QTest::newRow(name) << QString::fromUtf16(word) << spellings;
        };
        // Long vowels typed single or double, final "a" dropped.
        row("kitab", u"किताब", {"kitab", "kitaab", "KITAAB"});
        row("pani", u"पानी", {"pani", "paani", "panee"});
        row("pyar", u"प्यार", {"pyar", "pyaar"});
        row("dost", u"दोस्त", {"dost"});
        row("bharat", u"भारत", {"bharat", "bhaarat"});
        row("school", u"स्कूल", {"skul", "skool"});
        // Inner "a" dropped where it is not said.
        row("samajhna", u"समझना", {"samajhna", "samajhnaa"});
        row("bachpan", u"बचपन", {"bachpan"});
        // Anusvara, half na and typed "n" meet.
        row("hindi anusvara", u"हिंदी", {"hindi", "hindee"});
        row("hindi half na", u"हिन्दी", {"hindi", "hindee"});
        row("hansna candrabindu", u"हँसना", {"hansna", "hasna"});
        row("nahin final anusvara", u"नहीं", {"nahin", "nahi", "nahee"});
        row("kahan final candrabindu", u"कहाँ", {"kahan", "kaha"});
        // Nukta letters as their base; z and j, q and k, f and ph meet.
        row("zindagi", u"ज़िंदगी", {"zindagi", "jindagi"});
        row("zindagi precomposed za", u"\u095Bिंदगी", {"zindagi", "jindagi"});
        row("zarurat", u"ज़रूरत", {"zarurat", "jarurat", "zaroorat"});
        row("film", u"फ़िल्म", {"film", "philm"});
        row("qalam", u"क़लम", {"qalam", "kalam"});
        // Conjuncts.
        row("kshama", u"क्षमा", {"kshama", "kshamaa"});
        row("gyan", u"ज्ञान", {"gyan", "gyaan"});
        row("prem", u"प्रेम", {"prem"});
        row("mitra", u"मित्र", {"mitra", "mitr"});
        row("pakka", u"पक्का", {"pakka", "paka"});
        // Aspirates, v/w, sh/s.
        row("dhanyavad", u"धन्यवाद", {"dhanyavad", "dhanyawad", "dhanyavaad"});
        row("vishvas", u"विश्वास", {"vishvas", "vishwas", "vishwaas"});
        row("shahar", u"शहर", {"shahar", "sahar"});
        row("chhota", u"छोटा", {"chhota", "chota"});
        row("bachcha", u"बच्चा", {"bachcha", "baccha", "bacha"});
        row("ichchha", u"इच्छा", {"ichchha", "ichha", "iccha", "icha"});
        // Two words.
        row("ana-jana", u"आना-जाना", {"aana jaana", "ana-jana"});
    }

    void romanSpellingsFindTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, spellings);
        for (const QString &typed : std::as_const(spellings)) {
            if (!finds(typed, word))
                QFAIL(qPrintable(QStringLiteral("\"%1\" (%2) does not find the key %3")
                                     .arg(typed, QString::fromLatin1(FoldRomanTyped(typed)),
                                          QString::fromLatin1(RomanKey(word)))));
        }
    }

    // While a spelling is typed letter by letter, every stage finds the word,
    // but for the few cuts the folding cannot settle until the next letter.
    void typingLetterByLetterKeepsFindingTheWord_data() { romanSpellingsFindTheWord_data(); }

    void typingLetterByLetterKeepsFindingTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, spellings);
        for (const QString &typed : std::as_const(spellings)) {
            for (qsizetype cut = 1; cut <= typed.size(); ++cut) {
                if (!finds(typed.left(cut), word) && !knownUnsettledCut(typed, cut))
                    QFAIL(qPrintable(QStringLiteral("\"%1\" lost the word at \"%2\"")
                                         .arg(typed, typed.left(cut))));
            }
        }
    }

    void everyStageOfKitaabFindsIt()
    {
        const QString word = QString::fromUtf16(u"किताब");
        for (const char *typed : {"k", "ki", "kit", "kita", "kitaa", "kitaab", "kitab"})
            QVERIFY2(finds(QString::fromLatin1(typed), word), typed);
    }

    // The word store holds Kruti Dev; keys made from it after conversion are
    // the keys of the Unicode words.
    void keysSurviveTheKrutiDevStore_data() { romanSpellingsFindTheWord_data(); }

    void keysSurviveTheKrutiDevStore()
    {
        QFETCH(QString, word);
        const QString stored = UnicodeToKrutiDev(word);
        QVERIFY(!ContainsDevanagari(stored));
        QCOMPARE(RomanKey(KrutiDevToUnicode(stored)), RomanKey(word));
    }

    void nearWordsAreNotFound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        auto row = [](const char *typed, const char16_t *word) {
            QTest::newRow(typed) << QString::fromLatin1(typed) << QString::fromUtf16(word);
        };
        row("kitab", u"कातिब");
        row("pani", u"पुनः");
        row("dost", u"दस्त");
        row("prem", u"परम");
        row("pyar", u"पार");
        row("film", u"फल");
        row("hindi", u"हिना");
        row("gyan", u"जान");
        // The "a" said between म and झ in the typed word is not in समझाना.
        row("samajhna", u"समझाना");
        // Only a typed "n" or "m" before a consonant is dropped, not one at
        // the end: "nahin" is more than नही.
        row("nahin", u"नही");
    }

    void nearWordsAreNotFound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QVERIFY2(!finds(typed, word), RomanKey(word).constData());
    }

    // Where the inherent "a" is kept and dropped, and how the nasal marks
    // and visarga come out.
    void keysOfWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("key");
        auto row = [](const char *name, const char16_t *word, const char *key) {
            QTest::newRow(name) << QString::fromUtf16(word) << QByteArray(key);
        };
        row("final a dropped", u"कमल", "kamal");
        row("final a after a cluster", u"दोस्त", "dost");
        row("one-letter word keeps it", u"न", "na");
        row("final a after a cluster with ra", u"मित्र", "mitra");
        row("final a after a cluster with ya", u"सत्य", "satya");
        row("final a after gya", u"यज्ञ", "yagya");
        row("inner a between vowels", u"रखना", "rakhna");
        row("inner a after an independent vowel", u"अपना", "apna");
        row("inner a, then final", u"बचपन", "bachpan");
        row("inner a kept before a vowel", u"कई", "kai");
        row("inner a kept after a cluster", u"अस्पताल", "aspatal");
        row("inner a kept after anusvara before a stop", u"ज़िंदगी", "jidagi");
        row("inner a dropped after anusvara before sa", u"हंसना", "hasna");
        row("inner a dropped after a silent visarga", u"दुःखदायी", "dukhdayi");
        row("gya conjunct", u"ज्ञान", "gyan");
        row("ksha conjunct", u"क्षमा", "ksama");
        row("final anusvara read n", u"नहीं", "nahin");
        row("final visarga read h", u"अतः", "atah");
        row("inner visarga dropped", u"दुःख", "dukh");
        row("nasal a kept", u"एवं", "evan");
        row("o sign of English words", u"डॉक्टर", "doktar");
        row("nukta spelt with the sign", u"ज\u093Cरा", "jara");
        row("joiners ignored", u"क्\u200Dष\u200Cमा", "ksama");
        row("words apart", u"नहीं  तो", "nahin to");
        row("hyphen and Latin kept", u"TV-सेट", "tv set");
        row("digits and punctuation", u"पाठ १२। (नया)", "path 12 naya");
    }

    void keysOfWords()
    {
        QFETCH(QString, word);
        QFETCH(QByteArray, key);
        QCOMPARE(RomanKey(word), key);
    }

    // The folding rules one by one, and in their order.
    void typedTextFolding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("folded");
        auto row = [](const char *typed, const char *folded) {
            QTest::newRow(typed) << QString::fromLatin1(typed) << QByteArray(folded);
        };
        row("KiTaB", "kitab");
        row("wazir", "vajir");
        row("qila", "kila");
        row("phal", "fal");
        row("shahar", "sahar");
        row("chhota", "chota");
        row("bachcha", "bacha");
        row("peena", "pina");
        row("piina", "pina");
        row("doodh", "dudh");
        row("duudh", "dudh");
        row("aam", "am");
        // Doubled letters, made single after the rules: "ee" is read as ई
        // before "e" + "e" could become one "e".
        row("pakka", "paka");
        row("acchha", "acha");
        row("kissa", "kisa");
        row("dasshahra", "dasahra");
        // n/m between a vowel and a consonant, not elsewhere.
        row("hindi", "hidi");
        row("khamba", "khaba");
        row("naam", "nam");
        row("mrityu", "mrityu");
        row("mana", "mana");
        // Spaces and hyphens one space, no space at the ends; others dropped.
        row("  ana--jana  ", "ana jana");
        row("kitab!?", "kitab");
        row("abc123", "abc123");
        row("k\xE9la", "kla");
    }

    void typedTextFolding()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, folded);
        QCOMPARE(FoldRomanTyped(typed), folded);
    }

    void typedDevanagariIsDropped()
    {
        QCOMPARE(FoldRomanTyped(u"किताब kitab"), QByteArray("kitab"));
    }

    // "Did you mean": spellings that differ only in nukta, candrabindu or
    // vowel length share a key; other differences do not.
    void suggestionKeysFoldMarks_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        auto row = [](const char *name, const char16_t *a, const char16_t *b, bool same) {
            QTest::newRow(name) << QString::fromUtf16(a) << QString::fromUtf16(b) << same;
        };
        row("nukta dropped", u"जरूरत", u"ज\u093Cरूरत", true);
        row("precomposed nukta letter", u"जरूरत", u"\u095Bरूरत", true);
        row("precomposed pha", u"फल", u"\u095Eल", true);
        row("candrabindu onto anusvara", u"हँसी", u"हंसी", true);
        row("short and long i signs", u"दिन", u"दीन", true);
        row("short and long u signs", u"पुरा", u"पूरा", true);
        row("independent aa", u"आम", u"अम", true);
        row("independent ii and uu", u"ईश उषा", u"इश ऊषा", true);
        row("vocalic rr", u"कॄत ॠ", u"कृत ऋ", true);
        row("aa sign dropped", u"काम", u"कम", true);
        row("joiners dropped", u"क्\u200Dष", u"क्ष", true);
        row("ASCII lower-cased", u"TV सेट", u"tv सेट", true);
        row("anusvara kept", u"हंसी", u"हसी", false);
        row("vowel quality kept", u"दिन", u"दान", false);
        row("aspirate kept", u"कल", u"खल", false);
        row("e and ai kept apart", u"मेल", u"मैल", false);
    }

    void suggestionKeysFoldMarks()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(FoldedDevanagariKey(a) == FoldedDevanagariKey(b), same);
    }

    void suggestionKeyBytes()
    {
        // क U+0915 -> 0x95, ि U+093F -> 0xBF, ा dropped, non-ASCII Latin dropped.
        QCOMPARE(FoldedDevanagariKey(u"कि A-é का"), QByteArray("\x95\xBF a- \x95"));
        QCOMPARE(FoldedDevanagariKey(u"\u0900\u097F"), QByteArray("\x82\xFF"));
    }
};

QTEST_GUILESS_MAIN(TestRomanKey)
#include "test_romankey.moc"
