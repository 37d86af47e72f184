#include "store/leftovers.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace nivra::store {

namespace {

bool processHasEnded(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

void removeLeftoversOfEndedBuilds(const QString &folder, const QString &prefix)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.fileName().mid(prefix.size()).toLongLong(&isNumber);
        if (!isNumber || !processHasEnded(pid))
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace nivra::store
