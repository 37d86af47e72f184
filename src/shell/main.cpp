#include "dictwin/dictforms.h"
#include "shell/singleinstance.h"

#if __has_include("shell/appfonts.h")
#include "shell/appfonts.h"
#define NIVRA_HAS_APP_FONTS 1
#endif

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setOrganizationName(QStringLiteral("Nivra"));
    // Closing a dictionary window ends the program through its unload
    // handler; hiding one to show the other must not.
    QApplication::setQuitOnLastWindowClosed(false);
#ifdef NIVRA_HAS_APP_FONTS
    nivra::installApplicationFonts();
#endif

    nivra::SingleInstance instance(QStringLiteral("nivra"));
    nivra::DictForms forms(&instance);
    forms.start();
    return app.exec();
}
