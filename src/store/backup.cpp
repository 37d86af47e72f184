// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup.h"

#include "store/connection.h"
#include "store/leftovers.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nivra::store {

QString backupPath(const QString &storePath) { return storePath + QStringLiteral(".bak"); }

std::optional<QString> BackUpBeforeFirstWrite(const std::shared_ptr<Connection> &connection)
{
    static QString backedUp; // the store this run has backed up
    if (!connection || connection->filePath().isEmpty() || backedUp == connection->filePath())
        return std::nullopt;
    const QString store = connection->filePath();
    backedUp = store;
    const QString target = backupPath(store);
    // Named as the leftovers sweep knows it, for a run killed while copying.
    const QString temp = QFileInfo(store).absolutePath() + QLatin1Char('/') + QLatin1String(kBackupPrefix)
        + QString::number(QCoreApplication::applicationPid());
    QString failure;
    try {
        // A read transaction holds off every writer while the bytes are copied.
        connection->execute("BEGIN; SELECT COUNT(*) FROM sqlite_master;");
        QFile::remove(temp);
        QFile from(store);
        QFile to(temp);
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            failure = (from.isOpen() ? to : from).errorString();
        } else {
            to.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            while (failure.isEmpty() && !from.atEnd()) {
                const QByteArray chunk = from.read(1 << 20);
                if (chunk.isEmpty() && from.error() != QFile::NoError)
                    failure = from.errorString();
                else if (to.write(chunk) != chunk.size())
                    failure = to.errorString();
            }
            if (failure.isEmpty() && !to.flush())
                failure = to.errorString();
        }
        to.close();
        connection->execute("COMMIT");
    } catch (const StoreError &) {
        // The store cannot be read or locked now: the write that follows
        // meets the same and says so. The copy is tried again at the next.
        try {
            connection->execute("ROLLBACK");
        } catch (const StoreError &) {
        }
        QFile::remove(temp);
        backedUp.clear();
        return std::nullopt;
    }
    if (failure.isEmpty()) {
        QFile::remove(target);
        if (!QFile::rename(temp, target))
            failure = QStringLiteral("it cannot be put in place");
    }
    if (failure.isEmpty())
        return std::nullopt;
    QFile::remove(temp);
    return QStringLiteral("The safety copy of the word store (%1) could not be made: %2. Your words are saved as usual.")
        .arg(QDir::toNativeSeparators(target), failure);
}

} // namespace nivra::store
