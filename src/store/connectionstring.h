// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra::store {

// The store's connection string, built as the program has always built it:
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder>\Divev.mdb;Persist
// Security Info=False;Jet OLEDB:Database Password=<password>;". The layer
// takes only the data source and the password out of it.
QString buildConnectionString(const QString &folder, const QString &password);

struct ConnectionTarget
{
    QString folder;    // the folder part of the data source
    QString fileName;  // "Divev.mdb"
    QString password;
    QString filePath() const;
};

// Throws StoreError when the text is not a connection string of this shape.
// The folder and the password may themselves hold ';' or '\'.
ConnectionTarget parseConnectionString(const QString &connectionString);

} // namespace nivra::store
