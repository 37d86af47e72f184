// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/querycatalogue.h"

namespace nivra::store {

const TableQueries &hindiToEnglishQueries()
{
    static const TableQueries q{
        QStringLiteral("dict"),
        QStringLiteral("Dict"),
        QStringLiteral("Sno"),
        QStringLiteral("select Hindi_word from dict"),
        QStringLiteral("select english_word from dict where sno = 1"),
        QStringLiteral("select * from dict where sno=?"),
        QStringLiteral("select Hindi_word from dict where sno=?"),
        QStringLiteral("select * from dict"),
        QStringLiteral("select Hindi_word from dict where sno = (select max(sno) from dict)"),
        QStringLiteral("select max(Sno) from Dict"),
        QStringLiteral("select Hindi_word from dict where sno between ? and ? order by sno"),
    };
    return q;
}

const TableQueries &englishToHindiQueries()
{
    static const TableQueries q{
        QStringLiteral("Dicteng"),
        QStringLiteral("Dicteng"),
        QStringLiteral("Sno"),
        QStringLiteral("select English_word from Dicteng"),
        QStringLiteral("select Hindi_word from dicteng where sno = 1"),
        QStringLiteral("select * from Dicteng where sno=?"),
        QStringLiteral("select English_word from Dicteng where sno=?"),
        QStringLiteral("select * from Dicteng"),
        QStringLiteral("select English_word from dicteng where sno = (select max(sno) from Dicteng)"),
        QStringLiteral("select max(Sno) from Dicteng"),
        QStringLiteral("select English_word from Dicteng where sno between ? and ? order by sno"),
    };
    return q;
}

Query plainQuery(const TableQueries &table, const QString &text)
{
    Query q;
    q.text = text;
    q.table = table.table;
    return q;
}

Query serialQuery(const TableQueries &table, const QString &text, qint64 n)
{
    Query q = plainQuery(table, text);
    q.parameters.append(QVariant(qlonglong(n)));
    return q;
}

Query serialRangeQuery(const TableQueries &table, const QString &text, qint64 from, qint64 to)
{
    Query q = serialQuery(table, text, from);
    q.parameters.append(QVariant(qlonglong(to)));
    return q;
}

bool wholeNumber(const QString &text, qint64 *value)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    if (i == t.size())
        return false;
    for (int j = i; j < t.size(); ++j) {
        if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (ok)
        *value = v;
    return ok;
}

Query serialQueryFromText(const TableQueries &table, const QString &text, const QString &boxText)
{
    qint64 n = 0;
    if (wholeNumber(boxText, &n))
        return serialQuery(table, text, n);
    Query q = plainQuery(table, text);
    q.findsNothing = true;
    return q;
}

} // namespace nivra::store
