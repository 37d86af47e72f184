// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

namespace nivra {

namespace {

// Options QApplication and its platform plugins read for themselves, written
// without their leading dash; Qt accepts each with one dash or two.
const QStringList kQtOptionsWithValue{
    QStringLiteral("platform"),    QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),      QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"),           QStringLiteral("style"),
    QStringLiteral("stylesheet"),  QStringLiteral("display"),            QStringLiteral("geometry"),
    QStringLiteral("title"),       QStringLiteral("icon"),               QStringLiteral("name"),
    QStringLiteral("visual"),
};
const QStringList kQtFlags{
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
    QStringLiteral("sync"),    QStringLiteral("nograb"),      QStringLiteral("dograb"),
};
// Options Qt takes only as "-name=value".
const QStringList kQtOptionsWithJoinedValue{QStringLiteral("qmljsdebugger")};

// The option's name without its dashes and without a "=value" joined to it.
QString bareOptionName(const QString &argument, bool *joinedValue)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    *joinedValue = equals >= 0;
    if (equals >= 0)
        name.truncate(equals);
    return name;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    QStringList words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            words.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            result.action = CommandLine::Help;
            return result;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            result.action = CommandLine::Version;
            return result;
        }
        bool joinedValue = false;
        const QString name = bareOptionName(argument, &joinedValue);
        if (kQtOptionsWithValue.contains(name)) {
            // Its value follows as the next argument unless it was joined with "=".
            if (!joinedValue)
                ++i;
            continue;
        }
        if ((kQtFlags.contains(name) && !joinedValue) || (kQtOptionsWithJoinedValue.contains(name) && joinedValue))
            continue;
        result.action = CommandLine::Wrong;
        result.problem = QStringLiteral("unknown option '%1'").arg(argument);
        return result;
    }
    result.word = lookupText(words);
    return result;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: nivra [OPTION]... [WORD]...\n"
        "Nivra is a Hindi-English dictionary: a Hindi-to-English and an English-to-Hindi window\n"
        "over one word store.\n"
        "\n"
        "With a word, the window it belongs to opens on it: a word in Devanagari letters in the\n"
        "Hindi-to-English window, any other in the English-to-Hindi window. Several words are\n"
        "looked up as one, with single blanks between them. When the program is running already,\n"
        "the running copy shows the word and this one ends.\n"
        "\n"
        "Options:\n"
        "  -h, --help      show this help and end\n"
        "  -v, --version   show the version and end\n"
        "  --              what follows is words, even when it begins with '-'\n"
        "Qt's own options (-platform, -style, -display ...) are passed on to Qt.\n"
        "\n"
        "Environment:\n"
        "  NIVRA_STORE_DIR       the folder of the word store\n"
        "  NIVRA_STORE_PASSWORD  the word store's password (taken out of the environment at start)\n"
        "\n"
        "Files:\n"
        "  The word store, Divev.mdb, is in the folder NIVRA_STORE_DIR names; without it, in the\n"
        "  program's folder when that holds a store, or may be written and is not an installed\n"
        "  copy's; else in $XDG_DATA_HOME/Nivra (~/.local/share/Nivra).\n"
        "  The settings (window placement, input mode, the store password under [Store]) are in\n"
        "  $XDG_CONFIG_HOME/Nivra/Nivra.ini (~/.config/Nivra/Nivra.ini).\n");
}

QString lookupText(const QStringList &words)
{
    QString text;
    for (const QString &word : words) {
        text.reserve(text.size() + word.size() + 1);
        text.append(QLatin1Char(' '));
        for (QChar ch : word) {
            if (ch.isSpace())
                text.append(QLatin1Char(' '));
            else if (ch.category() != QChar::Other_Control)
                text.append(ch);
        }
    }
    text = text.simplified();
    if (text.size() > kMaxLookupLength) {
        text.truncate(kMaxLookupLength);
        // Never half a character written as two code units.
        if (text.back().isHighSurrogate())
            text.chop(1);
        text = text.trimmed();
    }
    return text;
}

} // namespace nivra
