// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/inifile.h"
#include "shell/settingsstore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace nivra;

namespace {

// What Qt's own INI reader makes of `key` in `section` of these bytes, with
// a list given back joined by ',' as the program reads it.
std::optional<QString> qtValue(const QByteArray &bytes, const QString &section, const QString &key)
{
    static int serial = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s%1.ini").arg(++serial));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("<unwritable>");
    f.close();
    QSettings settings(path, QSettings::IniFormat);
    const QString name = section + QLatin1Char('/') + key;
    if (!settings.contains(name))
        return std::nullopt;
    const QVariant v = settings.value(name);
    if (v.userType() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString show(const std::optional<QString> &v)
{
    return v ? QLatin1Char('[') + *v + QLatin1Char(']') : QStringLiteral("<none>");
}

} // namespace

class IniFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Files as people and Qt write them read exactly as Qt reads them.
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << QByteArray("[Store]\nPassword=secret\n") << "Store" << "Password";
        QTest::newRow("blanks around") << QByteArray("[Store]\n  Password  =   two words  \n") << "Store" << "Password";
        QTest::newRow("quoted with signs") << QByteArray("[Store]\nPassword=\"a;b, \\\"c\\\\d\\\" \"\n") << "Store" << "Password";
        QTest::newRow("unquoted signs") << QByteArray("[Store]\nPassword=a;b, \"c\\d\" \n") << "Store" << "Password";
        QTest::newRow("a list") << QByteArray("[W]\nv=a , b,c \n") << "W" << "v";
        QTest::newRow("escapes") << QByteArray("[W]\nv=\\t\\n\\x41\\101\\q\\\"x\n") << "W" << "v";
        QTest::newRow("hex runs on") << QByteArray("[W]\nv=\\x4142z\n") << "W" << "v";
        QTest::newRow("UTF-8") << QByteArray("[W]\nv=किताब ü\n") << "W" << "v";
        QTest::newRow("comment line and tail") << QByteArray("; note\n[W]\n;x=1\nv=1 ; two\n") << "W" << "v";
        QTest::newRow("commented key") << QByteArray("[W]\n;v=1\n") << "W" << "v";
        QTest::newRow("quotes over lines") << QByteArray("[W]\nv=\"a\nb\"\nw=2\n") << "W" << "w";
        QTest::newRow("continued line") << QByteArray("[W]\nv=a\\\nb\n") << "W" << "v";
        QTest::newRow("CRLF") << QByteArray("[W]\r\nv=1\r\nw=2\r\n") << "W" << "w";
        QTest::newRow("last duplicate wins") << QByteArray("[W]\nv=1\nv=2\n[X]\n[W]\nv=3\n") << "W" << "v";
        QTest::newRow("escaped key") << QByteArray("[W]\na%20b=1\n") << "W" << "a b";
        QTest::newRow("at signs") << QByteArray("[W]\nv=@@at\n") << "W" << "v";
        QTest::newRow("at string") << QByteArray("[W]\nv=@String(x)\n") << "W" << "v";
        QTest::newRow("empty value") << QByteArray("[W]\nv=\n") << "W" << "v";
        QTest::newRow("no equals") << QByteArray("[W]\nv\n") << "W" << "v";
        QTest::newRow("section unclosed") << QByteArray("[W\nv=1\n") << "W" << "v";
        QTest::newRow("backslash at end") << QByteArray("[W]\nv=a  \\") << "W" << "v";
        QTest::newRow("no final newline") << QByteArray("[W]\nv=1") << "W" << "v";
        QTest::newRow("byte order mark in a value") << QByteArray("[W]\nv=\xEF\xBB\xBFx,\xEF\xBB\xBFy\n") << "W" << "v";
    }
    void readsAsQtReads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QCOMPARE(show(IniFile::parse(bytes).value(section, key)), show(qtValue(bytes, section, key)));
    }

    // Many small random files of the signs that matter read as Qt reads them.
    void randomFilesReadAsQtReads()
    {
        QRandomGenerator random(20261213);
        const QByteArray pieces[] = {"[W]", "[X]", "\n", "\r\n", "v", "w", "=", " ", "\t", "\"", "\\", ",",
                                     ";", "a", "7", "\\x4", "\\0", "@", "é", "%41", "\\n"};
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = "[W]\n";
            const int n = random.bounded(1, 24);
            for (int i = 0; i < n; ++i)
                bytes += pieces[random.bounded(int(std::size(pieces)))];
            for (const char *key : {"v", "w"}) {
                const QString k = QString::fromLatin1(key);
                QCOMPARE(show(IniFile::parse(bytes).value(u"W", k)), show(qtValue(bytes, QStringLiteral("W"), k)));
            }
        }
    }

    // A value set is read back the same by this reader and by Qt's, and the
    // rest of the file is left as it was.
    void setValuesReadBackAndKeepTheRest_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "1440";
        QTest::newRow("signs") << "a;b, \"c\\d\" =";
        QTest::newRow("edge blanks") << "  x  ";
        QTest::newRow("controls and digits") << QString::fromUtf16(u"\x01" "7\t\n\0" "1", 7);
        QTest::newRow("at") << "@Invalid()";
        QTest::newRow("Hindi and beyond") << QString::fromUtf8("किताब 😀");
        QTest::newRow("byte order marks") << QString::fromUtf16(u"\xFEFF" "a,\xFEFF" "b");
        QTest::newRow("empty") << "";
    }
    void setValuesReadBackAndKeepTheRest()
    {
        QFETCH(QString, value);
        const QByteArray before = "; kept\r\n[Other]\r\nz = 1 ; note\r\n[W]\r\nv=old\r\n";
        IniFile file = IniFile::parse(before);
        file.setValue(u"w", u"V", value);
        file.setValue(u"w", u"added", value);
        file.setValue(u"New Section", u"k/ey", value);
        const QByteArray after = file.serialize();
        QVERIFY2(after.startsWith("; kept\r\n[Other]\r\nz = 1 ; note\r\n[W]\r\nv="), after.constData());
        for (const auto &[section, key] : {std::pair{QStringLiteral("W"), QStringLiteral("v")},
                                           std::pair{QStringLiteral("W"), QStringLiteral("added")},
                                           std::pair{QStringLiteral("New Section"), QStringLiteral("k/ey")}}) {
            QCOMPARE(show(IniFile::parse(after).value(section, key)), show(value));
            QCOMPARE(show(qtValue(after, section, key)), show(value));
        }
        QCOMPARE(IniFile::parse(after).value(u"OTHER", u"Z"), QStringLiteral("1"));
    }

    // A file whose last line runs open to its end keeps that line's value
    // when keys are added after it, and the added keys read back.
    void addingAfterAnOpenEndKeepsEveryValue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unclosed quote") << QByteArray("[W]\nv=\"x\n");
        QTest::newRow("unclosed quote over a section") << QByteArray("[W]\nv=\"x\n[X]\ny=1\n");
        QTest::newRow("a lone backslash at the end") << QByteArray("[W]\nv=a  \\");
        QTest::newRow("a lone backslash in an open quote") << QByteArray("[W]\nv=\"a\\");
        QTest::newRow("an escaped CR at the end") << QByteArray("[W]\nv=a\\\r");
        QTest::newRow("an escaped CR mid-file") << QByteArray("[W]\nv=a\\\r\r\r junk\n");
    }
    void addingAfterAnOpenEndKeepsEveryValue()
    {
        QFETCH(QByteArray, bytes);
        IniFile file = IniFile::parse(bytes);
        const QString before = show(file.value(u"W", u"v"));
        file.setValue(u"W", u"k", QStringLiteral("1"));
        file.setValue(u"X", u"k/", QStringLiteral("2"));
        const QByteArray after = file.serialize();
        QCOMPARE(show(IniFile::parse(after).value(u"W", u"v")), before);
        QCOMPARE(show(qtValue(after, QStringLiteral("W"), QStringLiteral("v"))), before);
        QCOMPARE(show(IniFile::parse(after).value(u"W", u"k")), QStringLiteral("[1]"));
        QCOMPARE(show(IniFile::parse(after).value(u"X", u"k")), QStringLiteral("[2]"));
        QCOMPARE(show(qtValue(after, QStringLiteral("X"), QStringLiteral("k"))), QStringLiteral("[2]"));
    }

    // A section header open to the end of the file (an unclosed quote in its
    // name) would name another section once closed: a key set in it still
    // reads back, as Qt reads it too, and the other values stay.
    void aKeyAddedUnderAHeaderOpenToTheEndReadsBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::newRow("quote in the name") << QByteArray("[W]\nv=1\n\n[a\", b\n") << QStringLiteral("a\", b");
        QTest::newRow("quote, no line break") << QByteArray("[W]\nv=1\n[q\"") << QStringLiteral("q\"");
    }
    void aKeyAddedUnderAHeaderOpenToTheEndReadsBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        IniFile file = IniFile::parse(bytes);
        file.setValue(section, u"k", QStringLiteral("2"));
        const QByteArray after = file.serialize();
        QCOMPARE(show(IniFile::parse(after).value(section, u"k")), QStringLiteral("[2]"));
        QCOMPARE(show(qtValue(after, section, QStringLiteral("k"))), QStringLiteral("[2]"));
        QCOMPARE(show(IniFile::parse(after).value(u"W", u"v")), QStringLiteral("[1]"));
        QCOMPARE(IniFile::parse(after).serialize(), after);
    }

    // A file Qt wrote is read back whole, and Qt reads what the store saved.
    void theSettingsStoreSharesItsFileWithQt()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        const QString path = home.filePath(QStringLiteral("Nivra/Nivra.ini"));
        {
            QSettings qt(path, QSettings::IniFormat);
            qt.setValue(QStringLiteral("Store/Password"), QStringLiteral("a, \"b\" "));
            qt.setValue(QStringLiteral("frmdict/Left"), 1440);
        }
        {
            SettingsStore store(QStringLiteral("Nivra"));
            QCOMPARE(store.fileName(), path);
            QCOMPARE(store.GetSetting(QStringLiteral("store"), QStringLiteral("password"), QString()),
                     QStringLiteral("a, \"b\" "));
            store.SaveSetting(QStringLiteral("FRMDICT"), QStringLiteral("left"), QStringLiteral("-30"));
            store.SaveSetting(QStringLiteral("frmeng"), QStringLiteral("Top"), QStringLiteral("7"));
            store.sync();
        }
        QSettings qt(path, QSettings::IniFormat);
        QCOMPARE(qt.value(QStringLiteral("frmdict/Left")).toString(), QStringLiteral("-30"));
        QCOMPARE(qt.value(QStringLiteral("frmeng/Top")).toString(), QStringLiteral("7"));
        QCOMPARE(qt.value(QStringLiteral("Store/Password")).toString(), QStringLiteral("a, \"b\" "));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A save keeps what another copy of the program wrote in between.
    void aSaveKeepsWhatAnotherCopyWrote()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        SettingsStore mine(QStringLiteral("Nivra"));
        {
            SettingsStore other(QStringLiteral("Nivra"));
            other.SaveSetting(QStringLiteral("frmeng"), QStringLiteral("Left"), QStringLiteral("5"));
        }
        mine.SaveSetting(QStringLiteral("frmdict"), QStringLiteral("Left"), QStringLiteral("6"));
        mine.sync();
        const SettingsStore after(QStringLiteral("Nivra"));
        QCOMPARE(after.GetSetting(QStringLiteral("frmeng"), QStringLiteral("Left"), QString()), QStringLiteral("5"));
        QCOMPARE(after.GetSetting(QStringLiteral("frmdict"), QStringLiteral("Left"), QString()), QStringLiteral("6"));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "test_inifile.moc"
