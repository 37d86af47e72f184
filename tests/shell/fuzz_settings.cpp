// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the settings file reader with any bytes as the file:
//  - the file is given back byte for byte when nothing was changed;
//  - every value reads the same after the file is written and read again;
//  - a value set to any text (here the file's own bytes, as UTF-8 and as raw
//    UTF-16 with lone surrogates) reads back exactly after writing and
//    reading, and every other key keeps its value.
#include "shell/inifile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

using nivra::IniFile;

namespace {

struct Name
{
    QString section;
    QString key;
};

QString show(const std::optional<QString> &value)
{
    if (!value)
        return QStringLiteral("<none>");
    QString out;
    for (QChar ch : *value)
        out += QString::asprintf("%04X ", ch.unicode());
    return out;
}

[[noreturn]] void fail(const char *what, const Name &name, const std::optional<QString> &expected,
                       const std::optional<QString> &got)
{
    std::fprintf(stderr, "%s\n  [%s] %s\n  expected: %s\n  got:      %s\n", what, qPrintable(name.section),
                 qPrintable(name.key), qPrintable(show(expected)), qPrintable(show(got)));
    std::abort();
}

// The section and key names the file seems to hold, found by a plain look
// at its lines: "[name]" and "key=". Names the reader spells differently
// (escaped ones) are simply looked up and found missing both times.
QList<Name> namesIn(const QByteArray &bytes)
{
    QList<Name> names;
    QString section;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1).trimmed());
        } else if (const qsizetype eq = line.indexOf('='); eq > 0 && names.size() < 16) {
            names.append({section, QString::fromUtf8(line.left(eq).trimmed())});
        }
    }
    return names;
}

QList<std::optional<QString>> valuesOf(const IniFile &file, const QList<Name> &names)
{
    QList<std::optional<QString>> values;
    for (const Name &name : names)
        values.append(file.value(name.section, name.key));
    return values;
}

// Names are compared as the reader compares them: without regard to case,
// in the form the reader normalises them to.
bool sameName(const Name &a, const Name &b)
{
    return IniFile::normalizedName(a.section).compare(IniFile::normalizedName(b.section), Qt::CaseInsensitive) == 0
           && IniFile::normalizedName(a.key).compare(IniFile::normalizedName(b.key), Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniFile file = IniFile::parse(bytes);
    if (file.serialize() != bytes)
        fail("an unchanged file was not given back as it was read", {}, QString::fromUtf8(bytes),
             QString::fromUtf8(file.serialize()));

    QList<Name> names = namesIn(bytes);
    const QList<std::optional<QString>> before = valuesOf(file, names);
    const IniFile reread = IniFile::parse(file.serialize());
    const QList<std::optional<QString>> after = valuesOf(reread, names);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (after[i] != before[i])
            fail("a value changed when the file was written and read again", names[i], before[i], after[i]);
    }

    // Any text: the file's bytes as UTF-8 and as raw UTF-16.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * sizeof(QChar));
    const QString texts[] = {QString::fromUtf8(bytes), utf16};

    // Set the first two keys found, and one in a section named after the
    // file's first line, which is usually new.
    // Keys are never empty, nor end in '/' (Qt's settings drop a trailing
    // '/', and it is written as '\', which would escape the '=').
    QList<std::pair<Name, QString>> sets;
    for (qsizetype i = 0; i < names.size() && sets.size() < 2; ++i) {
        if (!names[i].key.isEmpty() && !names[i].key.endsWith(QLatin1Char('/')))
            sets.append({names[i], texts[sets.size()]});
    }
    const QString firstLine = QString::fromUtf8(bytes.left(bytes.indexOf('\n')).left(24));
    sets.append({{firstLine, QStringLiteral("Fuzzed")}, texts[0]});

    IniFile changed = IniFile::parse(bytes);
    for (const auto &[name, text] : std::as_const(sets))
        changed.setValue(name.section, name.key, text);
    const QByteArray written = changed.serialize();
    const IniFile back = IniFile::parse(written);
    if (back.serialize() != written)
        fail("a written file was not given back as it was read", {}, QString::fromUtf8(written),
             QString::fromUtf8(back.serialize()));

    for (qsizetype i = 0; i < sets.size(); ++i) {
        // A later set of the same key wins.
        bool overwritten = false;
        for (qsizetype j = i + 1; j < sets.size(); ++j)
            overwritten = overwritten || sameName(sets[i].first, sets[j].first);
        if (!overwritten && back.value(sets[i].first.section, sets[i].first.key) != sets[i].second)
            fail("a value set was not read back exactly", sets[i].first, sets[i].second,
                 back.value(sets[i].first.section, sets[i].first.key));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        bool set = false;
        for (const auto &s : std::as_const(sets))
            set = set || sameName(s.first, names[i]);
        if (!set && back.value(names[i].section, names[i].key) != before[i])
            fail("setting one key changed another", names[i], before[i],
                 back.value(names[i].section, names[i].key));
    }
    return 0;
}
