// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/krutidevtext.h"

#include <QTest>

class TestKrutiDevText : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesTheTripThroughAString()
    {
        QByteArray all;
        for (int c = 0; c < 256; ++c)
            all.append(char(c));
        const QString text = KrutiDevText::fromBytes(all);
        QCOMPARE(text.size(), 256);
        bool ok = false;
        QCOMPARE(KrutiDevText::toBytes(text, &ok), all);
        QVERIFY(ok);
        for (int c = 0; c < 256; ++c)
            QCOMPARE(KrutiDevText::codeForChar(text.at(c)), c);
    }

    void highCodesTravelAsWindows1252_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        QTest::newRow("151 em dash") << 151 << 0x2014;
        QTest::newRow("209 N tilde") << 209 << 0x00D1;
        QTest::newRow("130 low quote") << 130 << 0x201A;
        QTest::newRow("216 O stroke") << 216 << 0x00D8;
        QTest::newRow("undefined 129") << 129 << 0x0081;
        QTest::newRow("undefined 141") << 141 << 0x008D;
        QTest::newRow("undefined 143") << 143 << 0x008F;
        QTest::newRow("undefined 144") << 144 << 0x0090;
        QTest::newRow("undefined 157") << 157 << 0x009D;
    }
    void highCodesTravelAsWindows1252()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        QCOMPARE(int(KrutiDevText::charForCode(quint8(code)).unicode()), unicode);
    }

    void charactersWithoutAByteAreRefused()
    {
        // U+0080 is not how byte 128 travels (that is the euro sign).
        for (char16_t u : {char16_t(0x0080), char16_t(0x0915), char16_t(0x0100), char16_t(0x20AD)})
            QCOMPARE(KrutiDevText::codeForChar(QChar(u)), -1);
        const QString mixed = QStringLiteral("dk") + QChar(0x0915) + QStringLiteral("d");
        QCOMPARE(KrutiDevText::firstForeignChar(mixed), 2);
        bool ok = true;
        QCOMPARE(KrutiDevText::toBytes(mixed, &ok), QByteArray("dk?d"));
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestKrutiDevText)
#include "test_krutidevtext.moc"
