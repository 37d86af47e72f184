// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/connection.h"
#include "store/querycatalogue.h"
#include "store/recordset.h"
#include "store/rowfeed.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace nivra {

// The one connection every window's queries run on. Recordsets keep the
// connection they were opened on alive, so replacing this never pulls the
// store away from a query in progress.
extern std::shared_ptr<store::Connection> StoreConnection;

// Makes a new connection the shared one (the one held before is released)
// and opens it with the configured connection string. Throws StoreError.
void OpenStore();

// The serial number a new row of the table should get: the largest so far
// plus 1, or 1 for an empty table. Reopens the store first, as OpenStore
// does. Only the tables and serial field of the query catalogue are known;
// any other name throws StoreError.
double NextSerialNumber(const QString &TableName, const QString &FieldName);

// Starts opening the configured store on a worker thread, so that the
// cipher's key derivation (the slow part of every open) runs while the
// windows are being built. The next OpenStore takes that connection if it
// opened; if it failed, OpenStore opens afresh and reports the failure as
// it always does. Call it once, early, from the thread that runs OpenStore.
//
// Given a list query (the first window's headwords), the worker goes on to
// read that query's first column, handing it over in blocks as it goes
// (the first of `firstBlockRows` rows), so the window can show its first
// rows at once; TakePrefetchedColumn hands the reading over.
void PrewarmStore(const store::Query &listQuery = {}, int firstBlockRows = store::RowFeed::FirstBlockRows);

// The reading of `query` that the worker started ahead, once and only for
// the same query text and parameters. Null when the worker read another
// query or none, or failed: the caller then reads the store itself, and
// any failure is reported as before.
std::shared_ptr<store::RowFeed> TakePrefetchedColumn(const store::Query &query);

// Whether the store opened ahead (an existing store, opened without fault)
// and its worker is reading `query`. Waits for the open to end.
bool ListReadAhead(const store::Query &query);

// Starts reading the first column of `query` through the open store on a
// worker thread (see RowFeed).
std::shared_ptr<store::RowFeed> ReadListColumn(const store::Query &query);

// Closes the shared connection if it is open and releases it.
void CloseStore();

// The number a text starts with ("12abc" gives 12, "abc" gives 0), as the
// store's serial-number texts have always been read.
double leadingNumber(const QString &text);

} // namespace nivra
