// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the information windows tell about the product. Kept in one place so
// a release only has to touch this file.

struct WordCounts
{
    qint64 hindi = 0;
    qint64 english = 0;
    qint64 total() const { return hindi + english; }
};

// Asked each time "About Dictionary" opens, so the counts are the store's
// live ones; nullopt (or no source at all) shows the counts as unknown.
using WordCountSource = std::function<std::optional<WordCounts>()>;

struct VersionInfo
{
    QString version;
    QString launchingDate;
    std::optional<WordCounts> words; // fixed counts of a past release
};

struct Credit
{
    QString role;
    QString name;
};

namespace product {

QString title();
VersionInfo currentVersion(); // counts come from the WordCountSource
VersionInfo previousVersion();
QString authorName();
QList<Credit> credits();

// The product web site and the address for comments: settings with defaults.
QString siteAddress();
QString contactAddress();

} // namespace product
