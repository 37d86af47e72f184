#include "dictwin/dictforms.h"
#include "shell/appfonts.h"
#include "shell/cachingstyle.h"
#include "shell/singleinstance.h"
#include "store/erpstore.h"
#include "store/storeconfig.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before any other thread runs: a password in the environment is taken
    // out of it, so no program started from here inherits it.
    nivra::store::takeStorePasswordFromEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    // Closing a dictionary window ends the program through its unload
    // handler; hiding one to show the other must not.
    QApplication::setQuitOnLastWindowClosed(false);

    nivra::SingleInstance instance(QStringLiteral("nivra"));
    // A copy that is about to hand over never needs the store. Otherwise the
    // store opens, and the first window's words are read, on a worker thread
    // while the fonts load and the windows are built.
    if (!instance.PrevInstance())
        nivra::PrewarmStore(nivra::DictForms::firstListQuery());
    nivra::installApplicationStyle();
    nivra::installApplicationFonts();
    nivra::DictForms forms(&instance);
    forms.start();
    return app.exec();
}
