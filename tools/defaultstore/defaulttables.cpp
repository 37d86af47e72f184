// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaulttables.h"
#include "senseterms.h"

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

bool storable(const QString &kruti)
{
    return KrutiDevText::firstForeignChar(kruti) < 0;
}

// The Unicode form without nukta dots first, so that a dotted letter sorts
// with its plain one (कलम, क़लम, कल्पना), then with them; the Kruti spelling
// settles the rest.
QString sortKey(const QString &kruti)
{
    const QString unicode = KrutiDevToUnicode(kruti).normalized(QString::NormalizationForm_D);
    QString undotted = unicode;
    undotted.remove(QChar(0x093C));
    return undotted + QChar(0) + unicode + QChar(0) + kruti;
}

} // namespace

QString EnglishHeadword(const QString &written)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString h = written.toLower();
    h.replace(QLatin1Char('~'), QLatin1Char(' '));
    h.replace(QLatin1Char('_'), QLatin1Char(' '));
    h.replace(spaces, QStringLiteral(" "));
    h = h.trimmed();
    static const QRegularExpression letter(QStringLiteral("[a-z]"));
    return h.contains(letter) ? h : QString();
}

bool HindiBefore(const QString &krutiA, const QString &krutiB)
{
    return sortKey(krutiA) < sortKey(krutiB);
}

DefaultTables BuildDefaultTables(const QList<DictdEntry> &entries)
{
    // English headword -> Hindi terms shown for it, in order of appearance,
    // one list per sense.
    QMap<QString, QList<QStringList>> english;
    QHash<QString, QSet<QString>> seenShown;
    QHash<QString, QSet<QString>> hindi; // Kruti term -> English headwords

    for (const DictdEntry &entry : entries) {
        const QString head = EnglishHeadword(entry.headword);
        if (head.isEmpty())
            continue;
        QList<QStringList> &senses = english[head];
        QSet<QString> &seen = seenShown[head];
        for (const QString &sense : entry.senses) {
            QStringList shown;
            for (const SenseTerm &term : SenseTerms(sense)) {
                const QString headKruti = UnicodeToKrutiDev(term.headword);
                const QString shownKruti = UnicodeToKrutiDev(term.shown);
                if (!storable(headKruti) || !storable(shownKruti))
                    continue;
                hindi[headKruti].insert(head);
                if (!seen.contains(shownKruti)) {
                    seen.insert(shownKruti);
                    shown.append(term.shown);
                }
            }
            if (!shown.isEmpty())
                senses.append(shown);
        }
    }

    DefaultTables tables;
    tables.englishToHindi.reserve(english.size());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        QStringList parts;
        for (const QStringList &sense : it.value())
            parts.append(sense.join(QStringLiteral(", ")));
        // Converted as a whole, so the separators become the font's own
        // comma and semicolon codes.
        tables.englishToHindi.append({it.key(), UnicodeToKrutiDev(parts.join(QStringLiteral("; ")))});
    }

    QStringList terms = hindi.keys();
    QHash<QString, QString> keys;
    for (const QString &t : terms)
        keys.insert(t, sortKey(t));
    std::sort(terms.begin(), terms.end(),
              [&keys](const QString &a, const QString &b) { return keys.value(a) < keys.value(b); });
    tables.hindiToEnglish.reserve(terms.size());
    for (const QString &t : terms) {
        QStringList heads = hindi.value(t).values();
        std::sort(heads.begin(), heads.end());
        tables.hindiToEnglish.append({t, heads.join(QStringLiteral(", "))});
    }
    return tables;
}
