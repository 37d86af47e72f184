// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/inifile.h"

#include <QString>

#include <vector>

namespace nivra {

// The per-user settings file of one application ("Nivra"),
// $XDG_CONFIG_HOME/<app>/<app>.ini: text values by section and key. Sections
// and keys are matched without regard to case, so a file that spells a key
// "LEFT" is read the same as one that says "Left"; a save overwrites the
// entry under whatever spelling the file already uses, and leaves every
// other line of the file as it was.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &appName);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    QString GetSetting(const QString &section, const QString &key, const QString &defaultValue) const;
    void SaveSetting(const QString &section, const QString &key, const QString &value);

    // Writes the settings saved so far to disk, over what the file holds by
    // then. Throws std::runtime_error when the file cannot be written, so a
    // failed save is never taken for a good one.
    void sync();

    QString fileName() const;

private:
    QString m_fileName;
    IniFile m_file;
    // What was saved since the last sync, in order, for writing over the
    // file as it is on disk by then.
    struct Saved
    {
        QString section, key, value;
    };
    std::vector<Saved> m_pending;
};

// The settings file as it is on disk (empty when there is none). The bytes
// read are wiped once parsed.
IniFile readSettingsFile(const QString &fileName);

} // namespace nivra
