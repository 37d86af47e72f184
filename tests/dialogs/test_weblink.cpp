// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/productinfo.h"
#include "dialogs/weblink.h"
#include "shell/settingsstore.h"

#include <QtTest>

class WebLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void addressBecomesASafeUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url"); // empty: refused

        QTest::newRow("bare host gets https") << "nivra.example.org" << "https://nivra.example.org";
        QTest::newRow("host and path") << "www.example.org/dict/" << "https://www.example.org/dict/";
        QTest::newRow("host with port is not a scheme")
            << "example.org:8080/x" << "https://example.org:8080/x";
        QTest::newRow("bare host, a URL in its query")
            << "example.org/go?to=http://x" << "https://example.org/go?to=http://x";
        QTest::newRow("blanks around") << "  example.org  " << "https://example.org";
        QTest::newRow("http kept") << "http://example.org/a?b=c" << "http://example.org/a?b=c";
        QTest::newRow("https kept") << "HTTPS://example.org" << "https://example.org";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only blanks") << "   " << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("ftp") << "ftp://example.org" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("mailto") << "mailto:someone@example.org" << "";
        QTest::newRow("user info hiding the host")
            << "https://nivra.example.org@elsewhere.example" << "";
        QTest::newRow("no host") << "https://" << "";
        QTest::newRow("space inside") << "exa mple.org" << "";
    }

    void addressBecomesASafeUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(dialogs::webSiteUrl(address), url.isEmpty() ? QUrl() : QUrl(url));
    }

    void refusedAddressNeverReachesTheDesktop()
    {
        QList<QUrl> opened;
        const dialogs::UrlOpener previous = dialogs::setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QVERIFY(!dialogs::openWebSite("file:///etc/passwd"));
        QVERIFY(dialogs::openWebSite("example.org"));
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.org")});
        dialogs::setUrlOpener(previous);
    }

    void addressesComeFromTheEnvironmentOrDefaults()
    {
        qunsetenv("NIVRA_SITE_ADDRESS");
        qunsetenv("NIVRA_CONTACT_ADDRESS");
        const QString defaultSite = product::siteAddress();
        QVERIFY(dialogs::webSiteUrl(defaultSite).isValid());
        QVERIFY(product::contactAddress().contains('@'));

        qputenv("NIVRA_SITE_ADDRESS", " mirror.example.net ");
        qputenv("NIVRA_CONTACT_ADDRESS", "a@mirror.example.net");
        QCOMPARE(product::siteAddress(), QString("mirror.example.net"));
        QCOMPARE(product::contactAddress(), QString("a@mirror.example.net"));

        qputenv("NIVRA_SITE_ADDRESS", "");
        QCOMPARE(product::siteAddress(), defaultSite);
        qunsetenv("NIVRA_SITE_ADDRESS");
        qunsetenv("NIVRA_CONTACT_ADDRESS");

        // Without the environment, the user's settings name them.
        nivra::SettingsStore settings(QStringLiteral("Nivra"));
        settings.SaveSetting(QStringLiteral("product"), QStringLiteral("siteaddress"), QStringLiteral("dict.example.net"));
        settings.sync();
        QCOMPARE(product::siteAddress(), QString("dict.example.net"));
        QCOMPARE(product::contactAddress(), QString("feedback@nivra.example.org"));
        settings.SaveSetting(QStringLiteral("Product"), QStringLiteral("SiteAddress"), QString());
        settings.sync();
        QCOMPARE(product::siteAddress(), defaultSite);
    }
};

QTEST_GUILESS_MAIN(WebLinkTest)
#include "test_weblink.moc"
