// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settingsstore.h"

#include "shell/secretwipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace nivra {

IniFile readSettingsFile(const QString &fileName)
{
    QFile file(fileName);
    // Unbuffered: the file's bytes are held in one place only, then wiped.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return IniFile();
    QByteArray bytes = file.readAll();
    IniFile parsed = IniFile::parse(bytes);
    wipeSecret(bytes);
    return parsed;
}

SettingsStore::SettingsStore(const QString &appName)
    : m_fileName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + appName
                 + QLatin1Char('/') + appName + QStringLiteral(".ini"))
    , m_file(readSettingsFile(m_fileName))
{
}

SettingsStore::~SettingsStore()
{
    try {
        sync();
    } catch (const std::runtime_error &) {
        // Whoever needed to know has called sync() and been told.
    }
}

QString SettingsStore::GetSetting(const QString &section, const QString &key, const QString &defaultValue) const
{
    return m_file.value(section, key).value_or(defaultValue);
}

void SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    m_file.setValue(section, key, value);
    m_pending.push_back({section, key, value});
}

// The file is read again just before it is written, so that what another
// copy of the program wrote since is kept; only the settings saved here
// change. A file this program makes is its user's alone (it may hold the
// store's password); one that was there keeps its mode.
void SettingsStore::sync()
{
    if (m_pending.empty())
        return;
    IniFile current = readSettingsFile(m_fileName);
    for (const Saved &saved : m_pending)
        current.setValue(saved.section, saved.key, saved.value);

    const QString folder = QFileInfo(m_fileName).absolutePath();
    QByteArray bytes = current.serialize();
    const bool isNew = !QFileInfo::exists(m_fileName);
    QSaveFile file(m_fileName);
    const bool written = QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
                         && (!isNew || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
                         && file.write(bytes) == bytes.size() && file.commit();
    wipeSecret(bytes);
    if (!written)
        throw std::runtime_error("the settings file " + m_fileName.toStdString() + " cannot be written");
    m_pending.clear();
    m_file = std::move(current);
}

QString SettingsStore::fileName() const
{
    return m_fileName;
}

} // namespace nivra
