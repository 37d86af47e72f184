// SPDX-License-Identifier: GPL-3.0-or-later
#include "storewriter.h"

#include "store/connection.h"
#include "store/connectionstring.h"
#include "store/leftovers.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace nivra::store;

namespace {

const QString kStoreName = QStringLiteral("Divev.mdb");

// Rows are added as the windows add them: by field position through
// "select *", each taking the next serial number.
void writeTable(const std::shared_ptr<Connection> &connection, const TableQueries &queries,
                const QList<WordPair> &rows)
{
    Recordset rs;
    rs.Open(plainQuery(queries, queries.allRows), connection, adOpenKeyset, adLockOptimistic);
    qint64 sno = 0;
    for (const WordPair &row : rows) {
        rs.AddNew();
        rs.setField(0, QVariant(qlonglong(++sno)));
        rs.setField(1, row.headword);
        rs.setField(2, row.translation);
        rs.Update();
    }
    rs.Close();
}

} // namespace

WriteResult WriteDefaultStore(const QString &folder, const QString &password,
                              const DefaultTables &tables, QString *error)
{
    const QString target = QDir(folder).filePath(kStoreName);
    if (QFileInfo::exists(target))
        return WriteResult::AlreadyThere;

    const QString workPrefix = QLatin1String(kDefaultStoreBuildPrefix);
    const QString workFolder = QDir(folder).filePath(workPrefix + QString::number(QCoreApplication::applicationPid()));
    QDir(workFolder).removeRecursively();
    removeLeftoversOfEndedBuilds(folder, workPrefix);
    if (!QDir().mkpath(workFolder)) {
        *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(workFolder));
        return WriteResult::Failed;
    }
    try {
        auto connection = std::make_shared<Connection>();
        connection->Open(buildConnectionString(workFolder, password));
        {
            Transaction transaction(*connection);
            writeTable(connection, englishToHindiQueries(), tables.englishToHindi);
            writeTable(connection, hindiToEnglishQueries(), tables.hindiToEnglish);
            transaction.commit();
        }
        connection->Close();
    } catch (const StoreError &e) {
        QDir(workFolder).removeRecursively();
        *error = e.message();
        return WriteResult::Failed;
    }
    // rename() never replaces a file: a store that appeared meanwhile wins.
    const bool moved = QFile::rename(QDir(workFolder).filePath(kStoreName), target);
    QDir(workFolder).removeRecursively();
    if (!moved) {
        if (QFileInfo::exists(target))
            return WriteResult::AlreadyThere;
        *error = QStringLiteral("cannot move the new store to %1").arg(QDir::toNativeSeparators(target));
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}
