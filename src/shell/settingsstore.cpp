#include "shell/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <stdexcept>

namespace nivra {

SettingsStore::SettingsStore(const QString &appName)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, appName, appName))
    , m_fileExisted(QFileInfo::exists(m_settings->fileName()))
{
}

SettingsStore::~SettingsStore()
{
    m_settings->sync();
    keepPrivate();
}

// A settings file this program makes may hold the store's password: it is
// its user's alone. One that was there before keeps its mode.
void SettingsStore::keepPrivate()
{
    if (!m_fileExisted && QFileInfo::exists(m_settings->fileName())) {
        QFile::setPermissions(m_settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
        m_fileExisted = true;
    }
}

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
    keepPrivate();
    if (m_settings->status() != QSettings::NoError)
        throw std::runtime_error("the settings file " + m_settings->fileName().toStdString() + " cannot be written");
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

} // namespace nivra
