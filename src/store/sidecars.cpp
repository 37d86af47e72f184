// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sidecars.h"

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <csignal>

namespace nivra::store {

namespace {

const char *const kSuffixes[] = {"-journal", "-wal", "-shm"};

QString recoveryPrefix(const QString &storePath)
{
    return QLatin1Char('.') + QFileInfo(storePath).fileName() + QStringLiteral(".recovering-");
}

// Copies a file under a temporary name and renames it into place, so the
// target is either the old file or the whole copy.
bool copyWhole(const QString &from, const QString &to)
{
    const QString temp = to + QStringLiteral(".part");
    QFile::remove(temp);
    if (!QFile::copy(from, temp))
        return false;
    QFile::remove(to);
    return QFile::rename(temp, to);
}

bool processHasEnded(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Puts the files of a copy folder back beside the store.
bool putBackFrom(const QString &folder, const QString &storePath)
{
    const QString name = QFileInfo(storePath).fileName();
    bool whole = true;
    for (const char *suffix : kSuffixes) {
        const QString sidecar = storePath + QLatin1String(suffix);
        const QString kept = folder + QLatin1Char('/') + name + QLatin1String(suffix);
        if (QFileInfo::exists(kept))
            whole = copyWhole(kept, sidecar) && whole;
        else
            QFile::remove(sidecar);
    }
    return copyWhole(folder + QLatin1Char('/') + name, storePath) && whole;
}

} // namespace

QStringList existingSidecars(const QString &storePath)
{
    QStringList found;
    for (const char *suffix : kSuffixes) {
        const QString sidecar = storePath + QLatin1String(suffix);
        if (QFileInfo::exists(sidecar))
            found << sidecar;
    }
    return found;
}

RecoveryCopy::RecoveryCopy(const QString &storePath)
    : m_storePath(storePath)
{
    const QFileInfo info(storePath);
    const QString name = info.fileName();
    m_folder = info.absolutePath() + QLatin1Char('/') + recoveryPrefix(storePath)
        + QString::number(QCoreApplication::applicationPid());
    QDir(m_folder).removeRecursively();
    // The folder is whole only once the store itself is in it: a copy
    // killed half-way holds no store and is never put back.
    bool copied = QDir().mkpath(m_folder);
    for (const char *suffix : kSuffixes) {
        const QString sidecar = storePath + QLatin1String(suffix);
        if (copied && QFileInfo::exists(sidecar))
            copied = copyWhole(sidecar, m_folder + QLatin1Char('/') + name + QLatin1String(suffix));
    }
    copied = copied && copyWhole(storePath, m_folder + QLatin1Char('/') + name);
    if (!copied) {
        QDir(m_folder).removeRecursively();
        throw StoreError(SQLITE_CANTOPEN,
                         QStringLiteral("The word store %1 was left unfinished by an earlier run, and there is no room "
                                        "beside it for a safety copy before it is finished. Free some space and start "
                                        "again.")
                             .arg(QDir::toNativeSeparators(storePath)));
    }
}

RecoveryCopy::~RecoveryCopy()
{
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

void RecoveryCopy::putBack()
{
    if (putBackFrom(m_folder, m_storePath))
        QDir(m_folder).removeRecursively();
    // What could not be put back stays in the folder for the next start.
    m_folder.clear();
}

void restoreInterruptedRecovery(const QString &storePath)
{
    const QFileInfo info(storePath);
    const QString prefix = recoveryPrefix(storePath);
    const QFileInfoList folders = QDir(info.absolutePath())
                                      .entryInfoList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        bool isNumber = false;
        const qint64 pid = folder.fileName().mid(prefix.size()).toLongLong(&isNumber);
        if (!isNumber || !processHasEnded(pid))
            continue;
        const bool whole = QFileInfo::exists(folder.filePath() + QLatin1Char('/') + info.fileName());
        if (!whole || putBackFrom(folder.filePath(), storePath))
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace nivra::store
