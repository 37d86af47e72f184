// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace nivra {

// The text of a settings file in the INI form Qt's settings classes write:
// "[Section]" lines, "key=value" lines, values quoted when they hold ; , =
// or blanks at their ends, with C-style escapes inside. Sections and keys are
// matched without regard to case.
//
// Every line is kept as it was read: a change rewrites only the line of the
// key it sets, so comments, unknown entries and the file's own spellings
// survive a save. The settings file may hold the store's password, so every
// buffer this class holds is overwritten before it is released.
class IniFile
{
public:
    IniFile() = default;
    ~IniFile();
    IniFile(IniFile &&other) noexcept;
    IniFile &operator=(IniFile &&other) noexcept;
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // Reads any bytes; what is not a section or key line is kept as it is
    // and otherwise ignored.
    static IniFile parse(QByteArrayView bytes);

    // The value of the key's last entry in the section, or no value. A value
    // that reads as a list (unquoted commas) comes back joined with ','.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Sets the key's last entry in the section, or adds the key at the end of
    // the section's last block, or adds the section at the end.
    void setValue(QStringView section, QStringView key, const QString &value);

    QByteArray serialize() const;

    // A section or key name as Qt's reader takes it: the slashes at its ends
    // and doubled ones dropped. Names are compared in this form.
    static QString normalizedName(QStringView name);

private:
    struct Line
    {
        QByteArray text;       // the line as read, with its line break
        QString section;       // the section it is in (section and key lines)
        QString key;           // set on key lines only
        bool isSection = false;
        int valueStart = 0;    // key lines: where the value starts in text
    };

    int lastKeyLine(QStringView section, QStringView key) const;
    static void closeLineEnd(Line &line);
    QByteArray lineBreak() const;

    std::vector<Line> m_lines;
};

} // namespace nivra
