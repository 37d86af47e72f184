// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace nivra {

namespace {

const QString kStoreName = QStringLiteral("Divev.mdb");

QString installedShareFolder()
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/nivra"));
}

// The shipped store copied into `folder` under a temporary name and renamed
// into place: the store there is either absent or whole.
void seedStore(const QString &folder)
{
    const QString target = folder + QLatin1Char('/') + kStoreName;
    const QString shipped = shippedPath(kStoreName);
    if (QFileInfo::exists(target) || !QFileInfo(shipped).isFile()
        || QFileInfo(shipped).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return;
    // The name of a store being made: the store layer removes those left by
    // ended processes when it opens the folder.
    const QString temp = folder + QStringLiteral("/.Divev.mdb.new-") + QString::number(QCoreApplication::applicationPid());
    QFile::remove(temp);
    if (QFile::copy(shipped, temp)) {
        QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
        if (!QFile::rename(temp, target))
            QFile::remove(temp); // another start seeded it meanwhile
    } else {
        QFile::remove(temp);
    }
}

} // namespace

QString programFolder()
{
    const QByteArray overridden = qgetenv("NIVRA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QCoreApplication::applicationDirPath();
}

bool isInstalledCopy()
{
    return QFileInfo(programFolder()).fileName() == QLatin1String("bin") && QFileInfo(installedShareFolder()).isDir();
}

QString shippedPath(const QString &relative)
{
    const QString beside = programFolder() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(beside))
        return beside;
    const QString shared = installedShareFolder() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(shared))
        return shared;
    return beside;
}

StorePlace chooseStorePlace(const StorePlaceFacts &facts)
{
    if (!facts.setting.isEmpty())
        return {StorePlace::Setting, facts.setting};
    if (facts.programFolderHasStore || (facts.programFolderWritable && !facts.installed))
        return {StorePlace::ProgramFolder, facts.programFolder};
    return {StorePlace::UserData, facts.userDataFolder};
}

StorePlace storePlace()
{
    StorePlaceFacts facts;
    facts.setting = QString::fromLocal8Bit(qgetenv("NIVRA_STORE_DIR"));
    facts.programFolder = programFolder();
    facts.programFolderHasStore = QFileInfo::exists(facts.programFolder + QLatin1Char('/') + kStoreName);
    facts.programFolderWritable = ::access(QFile::encodeName(facts.programFolder).constData(), W_OK) == 0;
    facts.installed = isInstalledCopy();
    facts.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Nivra");
    const StorePlace place = chooseStorePlace(facts);
    if (place.kind == StorePlace::Setting && !QFileInfo::exists(place.folder) && QDir().mkpath(place.folder))
        ::chmod(QFile::encodeName(place.folder).constData(), 0700);
    if (place.kind == StorePlace::UserData) {
        if (!QFileInfo::exists(place.folder) && QDir().mkpath(place.folder))
            ::chmod(QFile::encodeName(place.folder).constData(), 0700);
        seedStore(place.folder);
    }
    return place;
}

} // namespace nivra
