#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace nivra {

// The per-user settings file of one application ("Nivra"): text values by
// section and key. Sections and keys are matched without regard to case, so
// a file that spells a key "LEFT" is read the same as one that says "Left";
// a save overwrites the entry under whatever spelling the file already uses.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &appName);
    ~SettingsStore();

    QString GetSetting(const QString &section, const QString &key, const QString &defaultValue) const;
    void SaveSetting(const QString &section, const QString &key, const QString &value);

    // Writes pending changes to disk. Throws std::runtime_error when the file
    // cannot be written, so a failed save is never taken for a good one.
    void sync();

    QString fileName() const;

private:
    QString findGroup(const QString &section) const;
    QString findKey(const QString &group, const QString &key) const;

    void keepPrivate();

    std::unique_ptr<QSettings> m_settings;
    bool m_fileExisted = false;
};

} // namespace nivra
