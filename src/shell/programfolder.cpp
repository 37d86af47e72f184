#include "shell/programfolder.h"

#include <QCoreApplication>

namespace nivra {

QString programFolder()
{
    const QByteArray overridden = qgetenv("NIVRA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QCoreApplication::applicationDirPath();
}

} // namespace nivra
