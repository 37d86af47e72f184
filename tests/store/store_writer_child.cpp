// SPDX-License-Identifier: GPL-3.0-or-later
// Appends word pairs to the store until it is killed. Each pair (n, "h<n>",
// "e<n>") is one write; the parent kills this process at random moments and
// then checks what the store holds.
#include "store/erpstore.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace nivra::store;
    nivra::OpenStore();
    const TableQueries &t = hindiToEnglishQueries();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        Recordset largest;
        largest.Open(plainQuery(t, t.largestSerial), nivra::StoreConnection);
        const qint64 next = largest.Fields(0).isNull() ? 1 : largest.Fields(0).toLongLong() + 1;
        largest.Close();

        Recordset rs;
        rs.Open(plainQuery(t, t.allRows), nivra::StoreConnection, adOpenKeyset, adLockOptimistic);
        rs.AddNew();
        rs.setField(0, QString::number(next));
        rs.setField(1, QStringLiteral("h%1").arg(next));
        rs.setField(2, QStringLiteral("e%1").arg(next));
        rs.Update();
        rs.Close();
    }
}
