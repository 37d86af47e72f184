// SPDX-License-Identifier: GPL-3.0-or-later
// nivra-default-store: builds the default word store Divev.mdb in a folder
// from Debian's English-Hindi FreeDict data, unless a store is there already.

#include "defaulttables.h"
#include "dictdreader.h"
#include "storewriter.h"

#include "store/storeconfig.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

const QString kIndex = QStringLiteral("/usr/share/dictd/freedict-eng-hin.index");
const QString kData = QStringLiteral("/usr/share/dictd/freedict-eng-hin.dict.dz");

bool readAll(const QString &path, QByteArray *contents, QString *error)
{
    // dictzip files are gzip files.
    if (path.endsWith(QLatin1String(".dz")) || path.endsWith(QLatin1String(".gz"))) {
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("--"), path});
        if (!gzip.waitForFinished(120000) || gzip.exitStatus() != QProcess::NormalExit
            || gzip.exitCode() != 0) {
            *error = QStringLiteral("cannot decompress %1: %2")
                         .arg(path, QString::fromLocal8Bit(gzip.readAllStandardError()).trimmed());
            return false;
        }
        *contents = gzip.readAllStandardOutput();
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *contents = file.readAll();
    return true;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "nivra-default-store: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nivra-default-store"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds the default word store Divev.mdb in FOLDER from the English-Hindi FreeDict "
        "data, keyed with the store password the program uses. An existing store is left as it is."));
    parser.addHelpOption();
    const QCommandLineOption indexOption(QStringLiteral("index"), QStringLiteral("The dictd index."),
                                         QStringLiteral("file"), kIndex);
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("The dictd data (.dict, or .dict.dz)."),
                                        QStringLiteral("file"), kData);
    parser.addOption(indexOption);
    parser.addOption(dataOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The program folder."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString folder = parser.positionalArguments().constFirst();

    if (QFile::exists(QDir(folder).filePath(QStringLiteral("Divev.mdb")))) {
        std::printf("A word store is already in %s; left as it is.\n", qPrintable(QDir::toNativeSeparators(folder)));
        return 0;
    }

    QElapsedTimer timer;
    timer.start();
    QString error;
    QByteArray index;
    QByteArray data;
    if (!readAll(parser.value(indexOption), &index, &error) || !readAll(parser.value(dataOption), &data, &error))
        return fail(error);
    QList<DictdEntry> entries;
    if (!DictdReader::read(index, data, &entries, &error))
        return fail(error);
    const DefaultTables tables = BuildDefaultTables(entries);
    const qint64 preparedMs = timer.elapsed();

    switch (WriteDefaultStore(folder, nivra::store::storePassword(), tables, &error)) {
    case WriteResult::Failed:
        return fail(error);
    case WriteResult::AlreadyThere:
        std::printf("A word store appeared in %s meanwhile; left as it is.\n",
                    qPrintable(QDir::toNativeSeparators(folder)));
        return 0;
    case WriteResult::Written:
        break;
    }
    std::printf("Built %s: %lld English and %lld Hindi headwords in %.1f s (%.1f s reading and "
                "converting, %.1f s writing).\n",
                qPrintable(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Divev.mdb")))),
                static_cast<long long>(tables.englishToHindi.size()),
                static_cast<long long>(tables.hindiToEnglish.size()), timer.elapsed() / 1000.0,
                preparedMs / 1000.0, (timer.elapsed() - preparedMs) / 1000.0);
    return 0;
}
