// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/productinfo.h"

#include "shell/settingsstore.h"

#include <QList>

#ifndef NIVRA_VERSION
#define NIVRA_VERSION "0.1"
#endif

namespace product {

namespace {

// The environment wins (packagers, test runs), then the user's settings
// (section "Product"), then the default.
QString settingOrDefault(const char *environmentName, const QString &key, const QString &fallback)
{
    const QString value = qEnvironmentVariable(environmentName).trimmed();
    if (!value.isEmpty())
        return value;
    const QString stored = nivra::SettingsStore(QStringLiteral("Nivra"))
                               .GetSetting(QStringLiteral("Product"), key, QString())
                               .trimmed();
    return stored.isEmpty() ? fallback : stored;
}

} // namespace

QString title()
{
    return QStringLiteral("Nivra's Dictionary");
}

VersionInfo currentVersion()
{
    return {QStringLiteral(NIVRA_VERSION), QStringLiteral("December 2026"), std::nullopt};
}

// Nivra has had no release before this one; the frame says so plainly.
VersionInfo previousVersion()
{
    return {QStringLiteral("None"), QStringLiteral("\u2014"), std::nullopt};
}

QString authorName()
{
    return QStringLiteral("The Nivra team");
}

QList<Credit> credits()
{
    return {
        {QStringLiteral("Concept & Development"), QStringLiteral("The Nivra team")},
        {QStringLiteral("Creativity Manager"), QStringLiteral("The Nivra team")},
        // The default word list is built from the FreeDict English-Hindi dictionary.
        {QStringLiteral("Assistant DBA"), QStringLiteral("FreeDict contributors")},
    };
}

QString siteAddress()
{
    return settingOrDefault("NIVRA_SITE_ADDRESS", QStringLiteral("SiteAddress"), QStringLiteral("nivra.example.org"));
}

QString contactAddress()
{
    return settingOrDefault("NIVRA_CONTACT_ADDRESS", QStringLiteral("ContactAddress"),
                            QStringLiteral("feedback@nivra.example.org"));
}

} // namespace product
