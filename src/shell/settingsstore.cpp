#include "shell/settingsstore.h"

#include <QSettings>
#include <QStringList>

#include <stdexcept>

namespace nivra {

SettingsStore::SettingsStore(const QString &appName)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, appName, appName))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::findGroup(const QString &section) const
{
    const QStringList groups = m_settings->childGroups();
    for (const QString &g : groups) {
        if (g.compare(section, Qt::CaseInsensitive) == 0)
            return g;
    }
    return section;
}

QString SettingsStore::findKey(const QString &group, const QString &key) const
{
    m_settings->beginGroup(group);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString &k : keys) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return k;
    }
    return key;
}

QString SettingsStore::GetSetting(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QString group = findGroup(section);
    const QString path = group + QLatin1Char('/') + findKey(group, key);
    if (!m_settings->contains(path))
        return defaultValue;
    const QVariant v = m_settings->value(path);
    // A hand-edited, unquoted value with commas reads back as a list.
    if (v.userType() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

void SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    const QString group = findGroup(section);
    m_settings->setValue(group + QLatin1Char('/') + findKey(group, key), value);
}

void SettingsStore::sync()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw std::runtime_error("the settings file " + m_settings->fileName().toStdString() + " cannot be written");
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

} // namespace nivra
