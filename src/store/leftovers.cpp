// SPDX-License-Identifier: GPL-3.0-or-later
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
        QString rest = entry.fileName().mid(prefix.size());
        for (const char *journal : {"-journal", "-wal", "-shm"}) {
            if (rest.endsWith(QLatin1String(journal)))
                rest.chop(qstrlen(journal));
        }
        bool isNumber = false;
        const qint64 pid = rest.toLongLong(&isNumber);
        if (!isNumber || !processHasEnded(pid))
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void removeLeftoversOfEndedBuilds(const QString &folder)
{
    removeLeftoversOfEndedBuilds(folder, QLatin1String(kNewStorePrefix));
    removeLeftoversOfEndedBuilds(folder, QLatin1String(kDefaultStoreBuildPrefix));
    removeLeftoversOfEndedBuilds(folder, QLatin1String(kBackupPrefix));
}

} // namespace nivra::store
