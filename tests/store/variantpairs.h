// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The word pairs of the stores the variant suite starts the program on.
// Every headword carries its own serial number and every translation names
// its headword, so a program that read them can tell, with no copy of the
// store at hand, whether list position k shows the row numbered k + 1 and
// whether a translation shown belongs to the headword beside it.
namespace variantpairs {

inline QString hindiHeadword(qint64 serial)
{
    return QStringLiteral("h%1").arg(serial, 4, 10, QLatin1Char('0'));
}

inline QString englishHeadword(qint64 serial)
{
    return QStringLiteral("e%1").arg(serial, 4, 10, QLatin1Char('0'));
}

inline QString hindiTranslation(const QString &headword)
{
    return QStringLiteral("english of ") + headword;
}

inline QString englishTranslation(const QString &headword)
{
    return QStringLiteral("hindi of ") + headword;
}

// The same pairs as SQL, for serial numbers `from` to `to` of each table.
inline QByteArray insertSql(qint64 from, qint64 to)
{
    const QByteArray range = "WITH RECURSIVE n(i) AS (SELECT " + QByteArray::number(from)
        + " UNION ALL SELECT i + 1 FROM n WHERE i < " + QByteArray::number(to) + ") ";
    return range + "INSERT INTO dict SELECT i, printf('h%04d', i), 'english of ' || printf('h%04d', i) FROM n; "
        + range + "INSERT INTO Dicteng SELECT i, printf('e%04d', i), 'hindi of ' || printf('e%04d', i) FROM n;";
}

} // namespace variantpairs
