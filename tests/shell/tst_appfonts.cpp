// SPDX-License-Identifier: GPL-3.0-or-later
// The font names the windows use resolve on a machine without Windows fonts.

#include "shell/appfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

class AppFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_realKrutiInstalled = QFontDatabase::families().contains(QStringLiteral("Kruti Dev 010"));
        nivra::installApplicationFonts();
    }

    void shipsBothWeightsOfTheHindiFont()
    {
        const QString family = QString::fromLatin1(nivra::kLegacyHindiFamily);
        QVERIFY2(QFontDatabase::families().contains(family),
                 "the generated font was not loaded from $NIVRA_PROGRAM_DIR/fonts");
        QVERIFY(QFontDatabase::styles(family).contains(QStringLiteral("Bold")));
        QVERIFY(QFontDatabase::styles(family).contains(QStringLiteral("Regular")));
    }

    void krutiDevResolvesToOurFont()
    {
        if (m_realKrutiInstalled)
            QSKIP("the real Kruti Dev 010 is installed and rightly wins");
        for (bool bold : {false, true}) {
            QFont f(QStringLiteral("Kruti Dev 010"));
            f.setBold(bold);
            const QFontInfo info(f);
            QCOMPARE(info.family(), QString::fromLatin1(nivra::kLegacyHindiFamily));
            QCOMPARE(info.bold(), bold);
        }
    }

    void windowFontsResolveToInstalledFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("acceptable");   // the real font first
        const QStringList sans{"Liberation Sans", "DejaVu Sans", "Noto Sans"};
        const QStringList serif{"Liberation Serif", "Noto Serif", "DejaVu Serif"};
        QTest::newRow("Verdana") << "Verdana" << QStringList{"Verdana", "DejaVu Sans", "Noto Sans"};
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << (QStringList{"MS Sans Serif"} + sans);
        QTest::newRow("Arial") << "Arial" << (QStringList{"Arial"} + sans);
        QTest::newRow("Arial Unicode MS") << "Arial Unicode MS" << (QStringList{"Arial Unicode MS"} + sans);
        QTest::newRow("Trebuchet MS") << "Trebuchet MS" << (QStringList{"Trebuchet MS"} + sans);
        QTest::newRow("Times New Roman") << "Times New Roman" << (QStringList{"Times New Roman"} + serif);
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << QStringList{"Comic Sans MS", "Comic Neue", "DejaVu Sans", "Noto Sans"};
        QTest::newRow("Monotype Corsiva") << "Monotype Corsiva"
                                          << (QStringList{"Monotype Corsiva", "Z003", "URW Chancery L"} + serif);
    }

    void windowFontsResolveToInstalledFonts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, acceptable);
        const QString resolved = QFontInfo(QFont(name)).family();
        QVERIFY2(QFontDatabase::families().contains(resolved), qPrintable(resolved));
        // A family several foundries ship is named with its foundry: "Z003 [urw]".
        const QString family = resolved.section(QLatin1String(" ["), 0, 0);
        QVERIFY2(acceptable.contains(family), qPrintable(name + " -> " + resolved));

        // Asked for by its installed family, the window font is the very font
        // the substitution ends on.
        const QString direct = QFontInfo(QFont(nivra::installedFamily(name))).family();
        QCOMPARE(direct, resolved);
    }

    void familiesWithoutAStandInAreAskedForAsNamed()
    {
        QCOMPARE(nivra::installedFamily(QStringLiteral("No Such Family 123")), QStringLiteral("No Such Family 123"));
        QCOMPARE(nivra::installedFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
        QCOMPARE(nivra::installedFamily(QStringLiteral("Kruti Dev 010")),
                 m_realKrutiInstalled ? QStringLiteral("Kruti Dev 010") : QString::fromLatin1(nivra::kLegacyHindiFamily));
    }

private:
    bool m_realKrutiInstalled = false;
};

QTEST_MAIN(AppFontsTest)
#include "tst_appfonts.moc"
