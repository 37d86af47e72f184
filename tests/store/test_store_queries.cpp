// SPDX-License-Identifier: GPL-3.0-or-later
#include "storefixture.h"

#include "store/querycatalogue.h"
#include "store/storeerror.h"

using namespace nivra;
using namespace nivra::store;

Q_DECLARE_METATYPE(const nivra::store::TableQueries *)

class StoreQueriesTest : public QObject
{
    Q_OBJECT

private:
    static void addTables()
    {
        QTest::addColumn<const TableQueries *>("table");
        QTest::newRow("dict") << &hindiToEnglishQueries();
        QTest::newRow("Dicteng") << &englishToHindiQueries();
    }

    // Many rows in one write, as a data import does.
    static void bulkAppend(const TableQueries &t, int count)
    {
        Transaction transaction(*StoreConnection);
        Recordset rs;
        rs.Open(plainQuery(t, t.allRows), StoreConnection, adOpenKeyset, adLockOptimistic);
        for (int i = 1; i <= count; ++i) {
            rs.AddNew();
            rs.setField(0, i);
            rs.setField(1, QStringLiteral("head%1").arg(i));
            rs.setField(2, QStringLiteral("trans%1").arg(i));
            rs.Update();
        }
        rs.Close();
        transaction.commit();
    }

    static int rowCount(const TableQueries &t) { return readColumn(t, t.listHeadwords).size(); }

private slots:
    void everyCatalogueQueryReadsItsRows_data() { addTables(); }
    void everyCatalogueQueryReadsItsRows()
    {
        QFETCH(const TableQueries *, table);
        StoreFolder folder;
        OpenStore();
        appendPairs(*table, {{"alpha", "one"}, {"beta", "two"}, {"gamma", "three"}});

        QCOMPARE(readColumn(*table, table->listHeadwords), QStringList({"alpha", "beta", "gamma"}));
        QCOMPARE(readColumn(*table, table->firstTranslation), QStringList({"one"}));
        QCOMPARE(readColumn(*table, table->lastHeadword), QStringList({"gamma"}));
        QCOMPARE(readColumn(*table, table->largestSerial), QStringList({"3"}));
        QStringList between;
        Recordset range;
        range.Open(serialRangeQuery(*table, table->headwordsBetween, 2, 3), StoreConnection);
        for (; !range.isEOF(); range.MoveNext())
            between.append(range.Fields(0).toString());
        QCOMPARE(between, QStringList({"beta", "gamma"}));

        Recordset rs;
        rs.Open(serialQuery(*table, table->rowBySerial, 2), StoreConnection, adOpenDynamic, adLockOptimistic);
        QVERIFY(!rs.isEOF());
        // Names are matched without regard to case, as the windows spell them variously.
        QCOMPARE(rs.Fields(QStringLiteral("SNO")).toLongLong(), 2);
        QCOMPARE(rs.Fields(2).toString(), QStringLiteral("two"));
        QCOMPARE(rs.Fields(1).toString(), QStringLiteral("beta"));
        QCOMPARE(rs.fieldName(1).toLower(), table == &hindiToEnglishQueries() ? QStringLiteral("hindi_word")
                                                                               : QStringLiteral("english_word"));
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.Fields(0));

        rs.Open(serialQuery(*table, table->headwordBySerial, 3), StoreConnection, adOpenKeyset, adLockOptimistic);
        QCOMPARE(rs.Fields(0).toString(), QStringLiteral("gamma"));
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.Fields(QStringLiteral("no_such_field")));
    }

    void anEmptyTableHasNoRowsAndNextSerialOne_data() { addTables(); }
    void anEmptyTableHasNoRowsAndNextSerialOne()
    {
        QFETCH(const TableQueries *, table);
        StoreFolder folder;
        OpenStore();
        Recordset rs;
        rs.Open(plainQuery(*table, table->listHeadwords), StoreConnection, adOpenStatic, adLockOptimistic);
        QVERIFY(rs.isBOF());
        QVERIFY(rs.isEOF());
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.MoveLast());
        rs.Open(plainQuery(*table, table->firstTranslation), StoreConnection);
        QVERIFY(rs.isEOF());
        rs.Close();
        QCOMPARE(NextSerialNumber(table->serialTableName, table->serialField), 1.0);
    }

    void nextSerialNumberFollowsTheLargest()
    {
        StoreFolder folder;
        OpenStore();
        bulkAppend(hindiToEnglishQueries(), 1234);
        QCOMPARE(NextSerialNumber(QStringLiteral("Dict"), QStringLiteral("Sno")), 1235.0);
        QCOMPARE(NextSerialNumber(QStringLiteral("dict"), QStringLiteral("SNO")), 1235.0);
        QCOMPARE(NextSerialNumber(QStringLiteral("Dicteng"), QStringLiteral("Sno")), 1.0);
        // Names outside the catalogue never become query text.
        QVERIFY_THROWS_EXCEPTION(StoreError, NextSerialNumber(QStringLiteral("dict; drop table dict"), QStringLiteral("Sno")));
        QVERIFY_THROWS_EXCEPTION(StoreError, NextSerialNumber(QStringLiteral("Dict"), QStringLiteral("Hindi_word")));
        QCOMPARE(rowCount(hindiToEnglishQueries()), 1234);

        // A reopen that fails (here the password no longer fits) leaves the
        // connection the windows use open and in place.
        const std::shared_ptr<Connection> working = StoreConnection;
        qputenv("NIVRA_STORE_PASSWORD", "not the password");
        QVERIFY_THROWS_EXCEPTION(StoreError, NextSerialNumber(QStringLiteral("Dict"), QStringLiteral("Sno")));
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
        QCOMPARE(StoreConnection, working);
        QCOMPARE(StoreConnection->State(), int(adStateOpen));
        QCOMPARE(rowCount(hindiToEnglishQueries()), 1234);
    }

    void anEditedPairIsWrittenBackToItsOwnRow_data() { addTables(); }
    void anEditedPairIsWrittenBackToItsOwnRow()
    {
        QFETCH(const TableQueries *, table);
        StoreFolder folder;
        OpenStore();
        appendPairs(*table, {{"alpha", "one"}, {"beta", "two"}, {"gamma", "three"}});

        Recordset rs;
        rs.Open(serialQuery(*table, table->rowBySerial, 2), StoreConnection, adOpenKeyset, adLockOptimistic);
        rs.setField(QStringLiteral("Sno"), QStringLiteral("2"));
        rs.setField(QStringLiteral("Hindi_word"), QStringLiteral("h-new"));
        rs.setField(QStringLiteral("english_word"), QStringLiteral("e-new"));
        rs.Update();
        rs.Close();

        rs.Open(serialQuery(*table, table->rowBySerial, 2), StoreConnection, adOpenKeyset, adLockOptimistic);
        QCOMPARE(rs.Fields(QStringLiteral("hindi_word")).toString(), QStringLiteral("h-new"));
        QCOMPARE(rs.Fields(QStringLiteral("English_word")).toString(), QStringLiteral("e-new"));
        rs.Close();
        const QStringList heads = readColumn(*table, table->listHeadwords);
        QCOMPARE(heads.size(), 3);
        QCOMPARE(heads.at(0), QStringLiteral("alpha"));
        QCOMPARE(heads.at(2), QStringLiteral("gamma"));
    }

    // The row lookup is compiled once and reused: each reuse must see its own
    // serial number, the writes made in between, and a second copy of the
    // same lookup still open must go on reading its own row.
    void aRepeatedLookupReadsTheRightRowEveryTime()
    {
        const TableQueries &t = hindiToEnglishQueries();
        StoreFolder folder;
        OpenStore();
        appendPairs(t, {{"alpha", "one"}, {"beta", "two"}});
        auto translationOf = [&](qint64 serial) {
            Recordset rs;
            rs.Open(serialQuery(t, t.rowBySerial, serial), StoreConnection);
            return rs.isEOF() ? QStringLiteral("<none>") : rs.Fields(QStringLiteral("english_word")).toString();
        };
        QCOMPARE(translationOf(2), QStringLiteral("two"));
        QCOMPARE(translationOf(1), QStringLiteral("one"));
        QCOMPARE(translationOf(3), QStringLiteral("<none>"));
        appendPairs(t, {{"gamma", "three"}});
        QCOMPARE(translationOf(3), QStringLiteral("three"));

        Recordset held;
        held.Open(serialQuery(t, t.rowBySerial, 1), StoreConnection);
        QCOMPARE(translationOf(2), QStringLiteral("two"));
        QCOMPARE(held.Fields(QStringLiteral("english_word")).toString(), QStringLiteral("one"));
        held.Close();

        // Closed and opened again, the store compiles its lookups afresh.
        CloseStore();
        OpenStore();
        QCOMPARE(translationOf(1), QStringLiteral("one"));
    }

    void krutiDevTextIsStoredCodeForCode()
    {
        StoreFolder folder;
        OpenStore();
        // Codes above 127 travel as their Windows-1252 characters, the five
        // undefined ones as C1 controls.
        const QString word = QString::fromUtf8("'kCn [kksats \xE2\x80\x94\xC3\x91\xC2\x81\xC2\x9D\xC3\xA5");
        appendPairs(hindiToEnglishQueries(), {{word, "search word"}});
        QCOMPARE(readColumn(hindiToEnglishQueries(), hindiToEnglishQueries().listHeadwords), QStringList({word}));
    }

    void aWriteThatBreaksTheSerialNumbersIsRefusedWhole_data()
    {
        QTest::addColumn<QVariant>("serial");
        QTest::newRow("repeated") << QVariant(QStringLiteral("2"));
        QTest::newRow("gap") << QVariant(QStringLiteral("5"));
        QTest::newRow("zero") << QVariant(QStringLiteral("0"));
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc"));
        QTest::newRow("empty") << QVariant(QString());
    }
    void aWriteThatBreaksTheSerialNumbersIsRefusedWhole()
    {
        QFETCH(QVariant, serial);
        StoreFolder folder;
        OpenStore();
        const TableQueries &t = hindiToEnglishQueries();
        appendPairs(t, {{"alpha", "one"}, {"beta", "two"}, {"gamma", "three"}});

        Recordset rs;
        rs.Open(plainQuery(t, t.allRows), StoreConnection, adOpenKeyset, adLockOptimistic);
        rs.MoveLast();
        rs.AddNew();
        rs.setField(0, serial);
        rs.setField(1, QStringLiteral("delta"));
        rs.setField(2, QStringLiteral("four"));
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.Update());
        rs.Close();
        QCOMPARE(readColumn(t, t.listHeadwords), QStringList({"alpha", "beta", "gamma"}));
        QCOMPARE(readColumn(t, QStringLiteral("select english_word from dict")), QStringList({"one", "two", "three"}));

        // The next number is still taken.
        appendPairs(t, {{"delta", "four"}});
        QCOMPARE(readColumn(t, t.largestSerial), QStringList({"4"}));
    }

    void anEditCannotMoveAPairToAnotherNumber()
    {
        StoreFolder folder;
        OpenStore();
        const TableQueries &t = englishToHindiQueries();
        appendPairs(t, {{"alpha", "one"}, {"beta", "two"}});
        Recordset rs;
        rs.Open(serialQuery(t, t.rowBySerial, 1), StoreConnection, adOpenKeyset, adLockOptimistic);
        rs.setField(QStringLiteral("Sno"), QStringLiteral("7"));
        rs.setField(QStringLiteral("english_word"), QStringLiteral("changed"));
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.Update());
        rs.Close();
        QCOMPARE(readColumn(t, t.listHeadwords), QStringList({"alpha", "beta"}));
    }

    void aReadOnlyRecordsetRefusesWrites()
    {
        StoreFolder folder;
        OpenStore();
        const TableQueries &t = hindiToEnglishQueries();
        Recordset rs;
        rs.Open(plainQuery(t, t.allRows), StoreConnection);
        QVERIFY_THROWS_EXCEPTION(StoreError, rs.AddNew());
    }

    void typedSerialNumbersNeverBecomeSql_data()
    {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("found");
        QTest::newRow("number") << "2" << "beta";
        QTest::newRow("blanks around") << " 3 " << "gamma";
        QTest::newRow("no such row") << "9" << "";
        QTest::newRow("or clause") << "1 or 1=1" << "";
        QTest::newRow("second statement") << "1; drop table dict" << "";
        QTest::newRow("comment") << "1 --" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("too large") << "99999999999999999999" << "";
    }
    void typedSerialNumbersNeverBecomeSql()
    {
        QFETCH(QString, boxText);
        QFETCH(QString, found);
        StoreFolder folder;
        OpenStore();
        const TableQueries &t = hindiToEnglishQueries();
        appendPairs(t, {{"alpha", "one"}, {"beta", "two"}, {"gamma", "three"}});

        Recordset rs;
        rs.Open(serialQueryFromText(t, t.rowBySerial, boxText), StoreConnection, adOpenKeyset, adLockOptimistic);
        QCOMPARE(rs.isEOF() ? QString() : rs.Fields(QStringLiteral("Hindi_word")).toString(), found);
        rs.Close();
        QCOMPARE(readColumn(t, t.listHeadwords), QStringList({"alpha", "beta", "gamma"}));
    }

    void leadingNumberReadsTheStartOfTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "1234" << 1234.0;
        QTest::newRow("trailing letters") << "12abc" << 12.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("fraction") << "3.5x" << 3.5;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void leadingNumberReadsTheStartOfTheText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }
};

QTEST_GUILESS_MAIN(StoreQueriesTest)
#include "test_store_queries.moc"
