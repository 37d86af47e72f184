// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace nivra;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ProgramPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void theStoreFolderIsChosen_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("hasStore");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("kind");
        QTest::newRow("portable, writable") << "" << false << true << false << int(StorePlace::ProgramFolder);
        QTest::newRow("portable, read only, with a store") << "" << true << false << false << int(StorePlace::ProgramFolder);
        QTest::newRow("portable, read only, no store") << "" << false << false << false << int(StorePlace::UserData);
        QTest::newRow("installed, no store") << "" << false << false << true << int(StorePlace::UserData);
        QTest::newRow("installed, writable bin (root)") << "" << false << true << true << int(StorePlace::UserData);
        QTest::newRow("installed, a store beside it") << "" << true << false << true << int(StorePlace::ProgramFolder);
        QTest::newRow("setting wins") << "/x/words" << true << true << false << int(StorePlace::Setting);
    }
    void theStoreFolderIsChosen()
    {
        QFETCH(QString, setting);
        QFETCH(bool, hasStore);
        QFETCH(bool, writable);
        QFETCH(bool, installed);
        QFETCH(int, kind);
        StorePlaceFacts facts;
        facts.setting = setting;
        facts.programFolder = QStringLiteral("/opt/nivra/bin");
        facts.programFolderHasStore = hasStore;
        facts.programFolderWritable = writable;
        facts.installed = installed;
        facts.userDataFolder = QStringLiteral("/home/u/.local/share/Nivra");
        const StorePlace place = chooseStorePlace(facts);
        QCOMPARE(int(place.kind), kind);
        const QString expected = kind == StorePlace::Setting        ? setting
                                 : kind == StorePlace::ProgramFolder ? facts.programFolder
                                                                     : facts.userDataFolder;
        QCOMPARE(place.folder, expected);
    }

    // An installed copy: its parts come from ../share/nivra, and a user's
    // first start gets the shipped store copied into a folder of their own.
    void anInstalledCopySeedsTheUsersStore()
    {
        QTemporaryDir prefix, home;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        writeFile(prefix.filePath(QStringLiteral("share/nivra/Divev.mdb")), "shipped store");
        writeFile(prefix.filePath(QStringLiteral("share/nivra/help/index.html")), "help");
        writeFile(bin + QStringLiteral("/help/local.html"), "beside");
        qputenv("NIVRA_PROGRAM_DIR", bin.toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qunsetenv("NIVRA_STORE_DIR");

        QVERIFY(isInstalledCopy());
        QCOMPARE(shippedPath(QStringLiteral("help/index.html")), prefix.filePath(QStringLiteral("share/nivra/help/index.html")));
        QCOMPARE(shippedPath(QStringLiteral("help/local.html")), bin + QStringLiteral("/help/local.html"));

        const StorePlace place = storePlace();
        const QString folder = home.filePath(QStringLiteral("Nivra"));
        QCOMPARE(int(place.kind), int(StorePlace::UserData));
        QCOMPARE(place.folder, folder);
        QCOMPARE(QFile::permissions(folder) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(readFile(folder + QStringLiteral("/Divev.mdb")), QByteArray("shipped store"));
        QCOMPARE(QFile::permissions(folder + QStringLiteral("/Divev.mdb")) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Divev.mdb"});

        // The user's store is theirs from then on: never copied over again.
        writeFile(folder + QStringLiteral("/Divev.mdb"), "the user's words");
        storePlace();
        QCOMPARE(readFile(folder + QStringLiteral("/Divev.mdb")), QByteArray("the user's words"));

        // A folder named by the setting that is not there yet is made.
        const QString named = home.filePath(QStringLiteral("words/here"));
        qputenv("NIVRA_STORE_DIR", named.toLocal8Bit());
        QCOMPARE(storePlace().folder, named);
        QVERIFY(QFileInfo(named).isDir());
        qunsetenv("NIVRA_STORE_DIR");
        qunsetenv("NIVRA_PROGRAM_DIR");
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(ProgramPathsTest)
#include "test_programpaths.moc"
