// SPDX-License-Identifier: GPL-3.0-or-later
// Form data: the stored values of a window's controls, read when the window
// is built, and the property bag they travel in.
#include "dictwin/formdata.h"
#include "dictwin/listformdata.h"
#include "gradientlist/listpropertybag.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace nivra;

class FormDataTest : public QObject
{
    Q_OBJECT

private slots:
    // Names match without regard to case and keep their first spelling; a
    // value equal to its default is not kept.
    void theBagMatchesNamesAndLeavesDefaultsOut()
    {
        ListPropertyBag bag;
        bag.WriteProperty(QStringLiteral("BackColor1"), 0xFFFFFFu, 0x606060u);
        bag.WriteProperty(QStringLiteral("Sorted"), true, true);
        QCOMPARE(bag.names(), QStringList{QStringLiteral("BackColor1")});
        QCOMPARE(bag.ReadProperty(QStringLiteral("backcolor1"), 0u).toUInt(), 0xFFFFFFu);
        QCOMPARE(bag.ReadProperty(QStringLiteral("SORTED"), true).toBool(), true);
        bag.WriteProperty(QStringLiteral("BACKCOLOR1"), 0x123456u, 0x606060u);
        QCOMPARE(bag.names(), QStringList{QStringLiteral("BackColor1")});
        QCOMPARE(bag.ReadProperty(QStringLiteral("BackColor1")).toUInt(), 0x123456u);
        // Set back to its default, it is no longer stored.
        bag.WriteProperty(QStringLiteral("backColor1"), 0x606060u, 0x606060u);
        QVERIFY(bag.isEmpty());
    }

    void eachValueSaysWhatItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("colour") << "&H00C0FFC0&" << QVariant(0xC0FFC0u);
        QTest::newRow("colour, short") << "&HFF&" << QVariant(0xFFu);
        QTest::newRow("true") << "True" << QVariant(true);
        QTest::newRow("false, any case") << "false" << QVariant(false);
        QTest::newRow("whole") << "16" << QVariant(16);
        QTest::newRow("negative") << "-1" << QVariant(-1);
        QTest::newRow("real") << "45.5" << QVariant(45.5);
        QTest::newRow("string") << "\"a \\\"quoted\\\" word\"" << QVariant(QStringLiteral("a \"quoted\" word"));
        QFont kruti(QStringLiteral("Kruti Dev 010"));
        kruti.setPointSizeF(14.25);
        kruti.setBold(true);
        QTest::newRow("font") << "Font(\"Kruti Dev 010\", 14.25, Bold)" << QVariant(kruti);
    }
    void eachValueSaysWhatItIs()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const std::optional<QVariant> parsed = FormData::parseValue(text, QString());
        QVERIFY(parsed);
        QCOMPARE(*parsed, value);
        // And written back the same way, it reads the same.
        QCOMPARE(*FormData::parseValue(FormData::valueText(value), QString()), value);
    }

    void aDamagedFileIsRefusedAndSaysWhere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("unknown value") << QByteArray("[cmbmain]\nBackColor1=white\n") << "line 2";
        QTest::newRow("unclosed section") << QByteArray("[cmbmain\nSorted=True\n") << "line 1";
        QTest::newRow("value before a section") << QByteArray("Sorted=True\n[cmbmain]\n") << "line 1";
        QTest::newRow("not a value") << QByteArray("[cmbmain]\n\nrubbish\n") << "line 3";
        QTest::newRow("unclosed quote") << QByteArray("[cmbmain]\nText=\"open\n") << "line 2";
        QTest::newRow("font without size") << QByteArray("[cmbmain]\nListFont=Font(\"Arial\")\n") << "line 2";
        QTest::newRow("picture elsewhere") << QByteArray("[cmbmain]\nPicture=Picture(\"../x.png\")\n") << "line 2";
        QTest::newRow("missing picture") << QByteArray("[cmbmain]\nPicture=Picture(\"none.png\")\n") << "line 2";
    }
    void aDamagedFileIsRefusedAndSaysWhere()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QString why;
        QVERIFY(!FormData::Parse(text, QDir::tempPath(), &why));
        QVERIFY2(why.startsWith(where), qPrintable(why));
    }

    // Written and read back, a control's values are the same, pictures
    // included (in files of their own beside the form data).
    void valuesSurviveAWriteAndARead()
    {
        QTemporaryDir dir;
        QImage picture(5, 3, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        ListPropertyBag bag;
        bag.WriteProperty(QStringLiteral("BackColor1"), 0xC0FFC0u);
        bag.WriteProperty(QStringLiteral("Sorted"), false);
        bag.WriteProperty(QStringLiteral("BackAngle"), 30.5);
        bag.WriteProperty(QStringLiteral("Text"), QStringLiteral("dey, ikuh"));
        bag.WriteProperty(QStringLiteral("Picture"), picture);
        FormData data;
        data.setControl(QStringLiteral("cmbmain"), bag);
        const QString path = dir.filePath(QStringLiteral("frmtest.ini"));
        QVERIFY(data.Write(path));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cmbmain-Picture.png"))));

        const std::optional<FormData> back = FormData::Read(path);
        QVERIFY(back);
        const ListPropertyBag read = back->control(QStringLiteral("CMBMAIN"));
        QCOMPARE(read.names(), bag.names());
        for (const QString &name : bag.names()) {
            if (name == QLatin1String("Picture"))
                QCOMPARE(read.ReadProperty(name).value<QImage>().convertToFormat(QImage::Format_ARGB32), picture);
            else
                QCOMPARE(read.ReadProperty(name), bag.ReadProperty(name));
        }
        QVERIFY(back->control(QStringLiteral("other")).isEmpty());
    }

    // The shipped form data and the copy built into the program agree; a
    // damaged or missing shipped file gives the built-in values.
    void aDamagedFileFallsBackToTheDesignedValues()
    {
        for (const QString &window : {QStringLiteral("frmdict"), QStringLiteral("frmengdict")}) {
            const std::optional<FormData> designed = FormData::Read(QStringLiteral(":/forms/%1.ini").arg(window));
            QVERIFY(designed);
            const ListPropertyBag expected = designed->control(QStringLiteral("cmbmain"));
            QVERIFY(expected.contains(QStringLiteral("ListFont")));
            QCOMPARE(ListFormData(window).names(), expected.names());

            QTemporaryDir program;
            QVERIFY(QDir(program.path()).mkpath(QStringLiteral("forms")));
            QFile damaged(program.filePath(QStringLiteral("forms/%1.ini").arg(window)));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("[cmbmain]\nBackColor1=&H00FFFFFF&\nListFont=Font(\"Verdana\n");
            damaged.close();
            const QByteArray saved = qgetenv("NIVRA_PROGRAM_DIR");
            qputenv("NIVRA_PROGRAM_DIR", program.path().toLocal8Bit());
            const ListPropertyBag fallen = ListFormData(window);
            QFile::remove(damaged.fileName());
            const ListPropertyBag missing = ListFormData(window);
            qputenv("NIVRA_PROGRAM_DIR", saved);
            for (const ListPropertyBag &bag : {fallen, missing}) {
                QCOMPARE(bag.names(), expected.names());
                for (const QString &name : expected.names())
                    QCOMPARE(bag.ReadProperty(name), expected.ReadProperty(name));
            }
        }
    }
};

QTEST_MAIN(FormDataTest)
#include "test_formdata.moc"
