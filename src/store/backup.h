// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace nivra::store {

class Connection;

// Before the first write of each run the store is copied whole to
// "<store>.bak" beside it (same key: the copy is of the encrypted bytes,
// taken while no writer can change them), readable by its owner alone,
// written under a temporary name and renamed, so a backup that exists is a
// whole one. Returns why the copy could not be made, once; nothing when it
// was made or was made earlier in the run, or when the store itself cannot
// be read now (the write then fails and says why, and the copy is tried
// again before the next). A failure never stops the write.
std::optional<QString> BackUpBeforeFirstWrite(const std::shared_ptr<Connection> &connection);

// The backup's file name for a store.
QString backupPath(const QString &storePath);

} // namespace nivra::store
