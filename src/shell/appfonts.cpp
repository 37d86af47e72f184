// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/appfonts.h"

#include "shell/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QtDebug>

#include <fontconfig/fontconfig.h>

namespace nivra {
namespace {

struct StandIn {
    const char *family;       // as the windows name it
    QStringList candidates;   // best first; Qt takes the first one installed
};

// Chosen by look and by metrics. The Liberation fonts share Arial's and Times
// New Roman's widths, so text laid out for those keeps its line breaks.
// DejaVu Sans descends from Bitstream Vera, drawn like Verdana wide and
// open. Comic Neue and URW's Z003 (a Zapf Chancery) are the free fonts of the
// same kind as Comic Sans and Monotype Corsiva. The Noto and DejaVu entries
// at the end of each list are there because the Debian base image has them.
const StandIn kStandIns[] = {
    {"Kruti Dev 010", {QString::fromLatin1(kLegacyHindiFamily)}},
    {"Verdana", {"DejaVu Sans", "Noto Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Noto Sans"}},
    {"Arial", {"Liberation Sans", "Noto Sans", "DejaVu Sans"}},
    {"Arial Unicode MS", {"Liberation Sans", "Noto Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "Noto Serif", "DejaVu Serif"}},
    {"Trebuchet MS", {"Noto Sans", "DejaVu Sans"}},
    {"Comic Sans MS", {"Comic Neue", "DejaVu Sans", "Noto Sans"}},
    {"Monotype Corsiva", {"Z003", "URW Chancery L", "Noto Serif", "DejaVu Serif"}},
};

void loadShippedFonts()
{
    const QDir dir(shippedPath(QStringLiteral("fonts")));
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    if (files.isEmpty())
        qWarning() << "No fonts in" << dir.absolutePath() << "- Hindi text will not read as Devanagari";
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
            qWarning() << "Cannot load font" << dir.filePath(file);
    }
}

}  // namespace

void loadFontConfiguration()
{
    FcInit();
}

void installApplicationFonts()
{
    loadShippedFonts();
    for (const StandIn &s : kStandIns)
        QFont::insertSubstitutions(QString::fromLatin1(s.family), s.candidates);
}

QString installedFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return known.value();
    QString result = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const StandIn &s : kStandIns) {
            if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) != 0)
                continue;
            for (const QString &candidate : s.candidates) {
                if (QFontDatabase::hasFamily(candidate)) {
                    result = candidate;
                    break;
                }
            }
            break;
        }
    }
    resolved.insert(family, result);
    return result;
}

}  // namespace nivra
