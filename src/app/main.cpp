// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/productinfo.h"
#include "dictwin/dictforms.h"
#include "shell/aheadthread.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "shell/commandline.h"
#include "shell/singleinstance.h"
#include "store/erpstore.h"
#include "store/storeconfig.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    // Before any other thread runs: a password in the environment is taken
    // out of it, so no program started from here inherits it.
    nivra::store::takeStorePasswordFromEnvironment();
    // Help, the version and a wrong option are answered before anything
    // reaches for the display, so that they work where there is none.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const nivra::CommandLine command = nivra::parseCommandLine(arguments);
    switch (command.action) {
    case nivra::CommandLine::Help:
        std::fputs(nivra::usageText().toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case nivra::CommandLine::Version:
        std::printf("nivra %s\n", product::currentVersion().version.toUtf8().constData());
        return std::fflush(stdout) == 0 ? 0 : 1;
    case nivra::CommandLine::Wrong:
        std::fprintf(stderr, "nivra: %s\n\n%s", command.problem.toUtf8().constData(),
                     nivra::usageText().toUtf8().constData());
        return 2;
    case nivra::CommandLine::Run:
        break;
    }

    // The font configuration loads while the display connection is set up;
    // nothing before the fonts needs it.
    nivra::AheadThread fontConfiguration(nivra::loadFontConfiguration);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    // Matches the windows to the menu entry and icon installed under this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.nivra.Nivra"));
    // Closing a dictionary window ends the program through its unload
    // handler; hiding one to show the other must not.
    QApplication::setQuitOnLastWindowClosed(false);

    nivra::SingleInstance instance(QStringLiteral("nivra"));
    // A copy that is about to hand over never needs the store. Otherwise the
    // store opens, and the first window's words are read, on a worker thread
    // while the fonts load and the windows are built; the session bus, which
    // the first widgets would otherwise wait for, is reached meanwhile too.
    std::optional<nivra::AheadThread> sessionBus;
    if (!instance.PrevInstance()) {
        nivra::PrewarmStore(nivra::DictForms::firstListQuery(command.word));
        sessionBus.emplace(nivra::connectSessionBus);
    }
    nivra::installApplicationStyle();
    nivra::installApplicationFonts();
    nivra::DictForms forms(&instance);
    // A word brings up the window it belongs to on it, here or, handed
    // over, in the copy already running.
    forms.setStartWord(command.word);
    forms.start();
    return app.exec();
}
