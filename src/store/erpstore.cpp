#include "store/erpstore.h"

#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/storeconfig.h"
#include "store/storeerror.h"

#include <QRegularExpression>

namespace nivra {

std::shared_ptr<store::Connection> StoreConnection;

void OpenStore()
{
    auto connection = std::make_shared<store::Connection>();
    StoreConnection = connection;
    connection->CursorLocation = store::adUseClient;
    connection->Open(store::storeConnectionString());
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

double NextSerialNumber(const QString &TableName, const QString &FieldName)
{
    const store::TableQueries *table = nullptr;
    for (const store::TableQueries *t : {&store::hindiToEnglishQueries(), &store::englishToHindiQueries()}) {
        if (t->serialTableName.compare(TableName, Qt::CaseInsensitive) == 0
            && t->serialField.compare(FieldName, Qt::CaseInsensitive) == 0)
            table = t;
    }
    if (!table)
        throw store::StoreError(0, QStringLiteral("There is no serial number for %1.%2.").arg(TableName, FieldName));

    OpenStore();
    store::Recordset rs;
    rs.CursorLocation = store::adUseClient;
    rs.Open(store::plainQuery(*table, table->largestSerial), StoreConnection);
    const QVariant largest = rs.Fields(0);
    rs.Close();
    if (largest.isNull())
        return 1;
    return leadingNumber(largest.toString()) + 1;
}

void CloseStore()
{
    if (StoreConnection && StoreConnection->State() == store::adStateOpen)
        StoreConnection->Close();
    StoreConnection.reset();
}

} // namespace nivra
