// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/erpstore.h"
#include "store/recordset.h"
#include "store/storeconfig.h"

#include <QTemporaryDir>
#include <QtTest>

// A private store folder per test: the store file is made on first open.
class StoreFolder
{
public:
    StoreFolder()
    {
        QVERIFY(m_dir.isValid());
        qputenv("NIVRA_STORE_DIR", m_dir.path().toLocal8Bit());
        qunsetenv("NIVRA_STORE_PASSWORD");
        nivra::store::forgetStorePassword();
    }
    ~StoreFolder()
    {
        nivra::CloseStore();
        qunsetenv("NIVRA_STORE_DIR");
    }
    QString path() const { return m_dir.path(); }
    QString file() const { return m_dir.path() + QStringLiteral("/Divev.mdb"); }

private:
    QTemporaryDir m_dir;
};

// Appends word pairs to a table through the store layer, one write each.
inline void appendPairs(const nivra::store::TableQueries &table, const QList<QPair<QString, QString>> &pairs)
{
    using namespace nivra::store;
    for (const auto &p : pairs) {
        Recordset largest;
        largest.Open(plainQuery(table, table.largestSerial), nivra::StoreConnection);
        const qint64 next = largest.Fields(0).isNull() ? 1 : largest.Fields(0).toLongLong() + 1;
        largest.Close();
        Recordset rs;
        rs.Open(plainQuery(table, table.allRows), nivra::StoreConnection, adOpenKeyset, adLockOptimistic);
        if (!rs.isEOF())
            rs.MoveLast();
        rs.AddNew();
        rs.setField(0, QString::number(next));
        rs.setField(1, p.first);
        rs.setField(2, p.second);
        rs.Update();
        rs.Close();
    }
}

inline QStringList readColumn(const nivra::store::TableQueries &table, const QString &text)
{
    using namespace nivra::store;
    QStringList out;
    Recordset rs;
    rs.Open(plainQuery(table, text), nivra::StoreConnection, adOpenStatic, adLockOptimistic);
    while (!rs.isEOF()) {
        out.append(rs.Fields(0).toString());
        rs.MoveNext();
    }
    return out;
}
