// SPDX-License-Identifier: GPL-3.0-or-later
// The list's compact text store against plain QStrings: every text comes
// back exactly, orders as QString orders, and prefix scans find the same
// first item.
#include "gradientlist/itemtexts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

using namespace nivra;

namespace {

// Characters from every class the store tells apart: ASCII, Latin-1, the
// Windows-1252 punctuation that Kruti Dev's upper codes travel as, the five
// C1 controls that stand for the undefined bytes, a C1 control that does
// not, Devanagari, and half a surrogate pair.
const char16_t kAlphabet[] = {u'a', u'b', u'k', u'z', u' ', u'0', 0x00E9, 0x00FF, 0x00A0,
                              0x20AC, 0x2014, 0x0178, 0x0081, 0x009D, 0x0080, 0x0915, 0xD83D};

QString RandomText(QRandomGenerator& random, int maxLength)
{
    const int n = int(random.bounded(maxLength + 1));
    QString text;
    for (int i = 0; i < n; ++i) {
        // Mostly plain letters, as headwords are.
        const bool plain = random.bounded(4) != 0;
        const auto at = random.bounded(plain ? 4 : int(std::size(kAlphabet)));
        text.append(QChar(kAlphabet[at]));
    }
    return text;
}

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

int NaiveFirst(const std::vector<QString>& texts, const QString& prefix, size_t from)
{
    for (size_t i = from; i < texts.size(); ++i) {
        if (texts[i].startsWith(prefix, Qt::CaseSensitive))
            return int(i);
    }
    return -1;
}

} // namespace

class ItemTextsTest : public QObject {
    Q_OBJECT

private slots:
    void textsComeBackExactly_data();
    void textsComeBackExactly();
    void agreesWithQStringUnderEdits();
    void scansFindTheFirstMatchInItemOrder_data();
    void scansFindTheFirstMatchInItemOrder();
    void byteTextsTakeAByteACharacter();
};

void ItemTextsTest::textsComeBackExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("English") << QStringLiteral("halloween");
    QTest::newRow("Kruti Dev upper codes") << QString::fromUtf16(u"d\u2014\u20ACk\u0178j");
    QTest::newRow("undefined bytes") << QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("Latin-1 top") << QString::fromUtf16(u"\u00A0\u00E9\u00FF");
    QTest::newRow("C1 control held wide") << QString::fromUtf16(u"a\u0080b");
    QTest::newRow("Devanagari") << QString::fromUtf16(u"\u0915\u093F\u0924\u093E\u092C");
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"x\U0001F600y");
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\u0000b", 3);
}

void ItemTextsTest::textsComeBackExactly()
{
    QFETCH(QString, text);
    ItemTexts texts;
    texts.append(QStringLiteral("before"));
    texts.append(text);
    texts.insert(0, text);
    QCOMPARE(texts.at(0), text);
    QCOMPARE(texts.at(2), text);
    QCOMPARE(texts.at(1), QStringLiteral("before"));
    QCOMPARE(texts.compare(0, text), 0);
    QVERIFY(texts.startsWith(0, text));
}

// Random edits on the store and on a vector of QStrings side by side, with
// enough removals and replacements that the buffer is rewritten along the way.
void ItemTextsTest::agreesWithQStringUnderEdits()
{
    QRandomGenerator random(20261213);
    ItemTexts texts;
    std::vector<QString> model;
    for (int step = 0; step < 6000; ++step) {
        const auto n = model.size();
        const int op = int(random.bounded(10));
        if (op < 4 || n == 0) {
            const QString t = RandomText(random, 12);
            const auto at = size_t(random.bounded(int(n) + 1));
            texts.insert(at, t);
            model.insert(model.begin() + std::ptrdiff_t(at), t);
        } else if (op < 6) {
            const auto at = size_t(random.bounded(int(n)));
            const QString t = RandomText(random, 12);
            texts.set(at, t);
            model[at] = t;
        } else if (op < 8) {
            const auto at = size_t(random.bounded(int(n)));
            texts.erase(at);
            model.erase(model.begin() + std::ptrdiff_t(at));
        } else if (op == 8) {
            const auto a = size_t(random.bounded(int(n)));
            const auto b = size_t(random.bounded(int(n)));
            texts.swap(a, b);
            std::swap(model[a], model[b]);
        } else if (random.bounded(50) == 0) {
            texts.reverse();
            std::reverse(model.begin(), model.end());
        }
    }
    texts.squeeze();
    QCOMPARE(texts.size(), model.size());
    for (size_t i = 0; i < model.size(); ++i) {
        QCOMPARE(texts.at(i), model[i]);
        const size_t j = size_t(random.bounded(int(model.size())));
        QCOMPARE(texts.compare(i, j), Sign(model[i].compare(model[j], Qt::CaseSensitive)));
        QCOMPARE(texts.compare(i, model[j]), Sign(model[i].compare(model[j], Qt::CaseSensitive)));
    }
}

void ItemTextsTest::scansFindTheFirstMatchInItemOrder_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("from");
    QTest::newRow("empty prefix") << QString() << 0;
    QTest::newRow("one letter") << QStringLiteral("b") << 0;
    QTest::newRow("longer than the key") << QStringLiteral("bakab") << 0;
    QTest::newRow("from the middle") << QStringLiteral("a") << 300;
    QTest::newRow("Kruti Dev code") << QString::fromUtf16(u"\u20ACa") << 0;
    QTest::newRow("wide character first") << QString::fromUtf16(u"\u0915") << 0;
    QTest::newRow("wide character after the key") << QString::fromUtf16(u"abab\u0915") << 0;
    QTest::newRow("no item") << QStringLiteral("zzzzzzzzzzzzz") << 0;
}

void ItemTextsTest::scansFindTheFirstMatchInItemOrder()
{
    QFETCH(QString, prefix);
    QFETCH(int, from);
    QRandomGenerator random(7);
    ItemTexts texts;
    std::vector<QString> model;
    for (int i = 0; i < 2000; ++i) {
        QString t = RandomText(random, 8);
        if (i % 97 == 5)
            t = prefix + t; // some true matches in every case
        texts.append(t);
        model.push_back(t);
    }
    QCOMPARE(texts.firstStartingWith(prefix, size_t(from)), NaiveFirst(model, prefix, size_t(from)));
}

void ItemTextsTest::byteTextsTakeAByteACharacter()
{
    ItemTexts texts;
    for (int i = 0; i < 10000; ++i)
        texts.append(QStringLiteral("headword%1").arg(i, 5, 10, QLatin1Char('0'))); // 13 characters
    texts.squeeze();
    // 13 bytes of text, an 8-byte slot and a 4-byte key an item.
    QCOMPARE(texts.bytesUsed(), size_t(10000 * (13 + 8 + 4)));
}

QTEST_MAIN(ItemTextsTest)
#include "tst_itemtexts.moc"
