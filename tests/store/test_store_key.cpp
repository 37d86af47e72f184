// SPDX-License-Identifier: GPL-3.0-or-later
// The store key worked out by the program must be the very key the engine
// derives from the password, or every store would look like a wrong password.
#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/sha1rounds.h"
#include "store/storeerror.h"
#include "store/storekey.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>

using namespace nivra::store;

namespace {

// Opens a file with a key given to the engine as it stands and counts the
// tables it can read; -1 when the key does not open it.
int tablesReadWith(const QString &path, const QByteArray &key)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_key(db, key.constData(), key.size());
    sqlite3_stmt *st = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        count = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return count;
}

} // namespace

class StoreKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void pbkdf2MatchesThePublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QByteArray>("expected");
        // RFC 6070.
        QTest::newRow("one round") << QByteArray("password") << QByteArray("salt") << 1
                                   << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("two rounds") << QByteArray("password") << QByteArray("salt") << 2
                                    << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096
                                     << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("two blocks, long salt")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        QTest::newRow("zero bytes inside") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                           << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    }
    void pbkdf2MatchesThePublishedVectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, rounds);
        QFETCH(QByteArray, expected);
        QCOMPARE(pbkdf2HmacSha1(password, salt, rounds, expected.size() / 2).toHex(), expected);
    }

    void pbkdf2MatchesOpenSslForLongAndUnicodePasswords()
    {
        const QByteArray salt = QByteArray::fromHex("00ff10ee20dd30cc40bb50aa60997088");
        for (const QByteArray &password : {QByteArray(100, 'k'), QByteArray(64, 'x'), QStringLiteral("शब्द; \\ '").toUtf8(),
                                           QByteArray()}) {
            unsigned char want[32];
            QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), password.size(),
                                           reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                                           1000, sizeof want, want) == 1);
            QCOMPARE(pbkdf2HmacSha1(password, salt, 1000, 32), QByteArray(reinterpret_cast<char *>(want), 32));
        }
    }

    // Where the processor has SHA instructions the rounds after the first run
    // on them, output blocks two at a time, and a last odd block alone: every
    // output length from part of one block to several, against OpenSSL.
    void pbkdf2MatchesOpenSslForEveryLengthAndPairing_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("length");
        for (const int rounds : {1, 2, 3, 257}) {
            for (const int length : {1, 19, 20, 21, 32, 40, 41, 60, 64, 100}) {
                QTest::addRow("%d rounds, %d bytes", rounds, length) << rounds << length;
            }
        }
    }
    void pbkdf2MatchesOpenSslForEveryLengthAndPairing()
    {
        QFETCH(int, rounds);
        QFETCH(int, length);
        QRandomGenerator random(quint32(rounds * 1000 + length));
        for (int trial = 0; trial < 4; ++trial) {
            QByteArray password(int(random.bounded(90)), Qt::Uninitialized);
            QByteArray salt(int(random.bounded(1, 40)), Qt::Uninitialized);
            for (char &c : password)
                c = char(random.bounded(256));
            for (char &c : salt)
                c = char(random.bounded(256));
            QByteArray want(length, Qt::Uninitialized);
            QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), password.size(),
                                           reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                                           rounds, length, reinterpret_cast<unsigned char *>(want.data()))
                    == 1);
            QCOMPARE(pbkdf2HmacSha1(password, salt, rounds, length).toHex(), want.toHex());
        }
    }

    // The key a store is opened with, at the engine's real round count.
    void theStoreKeyMatchesOpenSslAtFullRounds()
    {
        qInfo("SHA instructions %s", shaInstructionsAvailable() ? "used" : "not available here");
        const QByteArray password("keep all words close");
        const QByteArray salt = QByteArray::fromHex("9f3a11c0de5b7e2201aa4c6d88e0f1b3");
        unsigned char want[32];
        QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), password.size(),
                                       reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(), 64000,
                                       sizeof want, want)
                == 1);
        QCOMPARE(pbkdf2HmacSha1(password, salt, 64000, 32), QByteArray(reinterpret_cast<char *>(want), 32));
    }

    void theRawKeyOpensAStoreKeyedWithThePassword()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Divev.mdb"));
        const QString password = QStringLiteral("keep all words close");
        createEmptyStore(path, password);
        const QByteArray salt = storeSalt(path);
        QCOMPARE(salt.size(), 16);
        const QByteArray raw = rawStoreKey(password.toUtf8(), salt);
        QVERIFY(raw.startsWith("x'") && raw.endsWith('\'') && raw.size() == 67);
        QCOMPARE(tablesReadWith(path, raw), 2);
        QCOMPARE(tablesReadWith(path, rawStoreKey("keep all words closer", salt)), -1);
    }

    // Should the engine key stores with other settings than the ones worked
    // out here (here: fewer rounds by default), a store still opens through
    // the password itself, and a wrong password still fails.
    void aStoreKeyedOtherwiseStillOpensByItsPassword()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Divev.mdb"));
        auto setEngineRounds = [](const char *sql) {
            sqlite3 *db = nullptr;
            sqlite3_open(":memory:", &db);
            sqlite3_key(db, "k", 1);
            const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
            return rc;
        };
        QCOMPARE(setEngineRounds("PRAGMA cipher_default_kdf_iter = 4000"), SQLITE_OK);
        createEmptyStore(path, QStringLiteral("other rounds"));
        QCOMPARE(tablesReadWith(path, rawStoreKey("other rounds", storeSalt(path))), -1);

        Connection c;
        c.Open(buildConnectionString(dir.path(), QStringLiteral("other rounds")));
        QCOMPARE(c.State(), int(adStateOpen));
        c.Close();
        QVERIFY_THROWS_EXCEPTION(StoreError, c.Open(buildConnectionString(dir.path(), QStringLiteral("other round"))));
        QCOMPARE(setEngineRounds("PRAGMA cipher_default_kdf_iter = 64000"), SQLITE_OK);
    }

    void aFileTooShortForASaltHasNone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("short"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        QVERIFY(storeSalt(path).isEmpty());
        QVERIFY(storeSalt(dir.filePath(QStringLiteral("absent"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(StoreKeyTest)
#include "test_store_key.moc"
