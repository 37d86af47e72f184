// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra::store {

// A store is built under a name that ends in the builder's process number
// (".Divev.mdb.new-1234") and renamed into place when whole. A builder that
// was killed leaves its half-built file or folder behind; this removes the
// ones in `folder` that start with `prefix` and whose process has ended.
// Those of running processes, and any other names, are left alone. The
// engine's journal of a half-built file ("...-1234-journal") goes with it.
void removeLeftoversOfEndedBuilds(const QString &folder, const QString &prefix);

// The builders' prefixes: a store made empty by the program, and the
// default store built from the dictionary data.
inline constexpr char kNewStorePrefix[] = ".Divev.mdb.new-";
inline constexpr char kDefaultStoreBuildPrefix[] = ".Divev-building-";
// A safety copy of the store being written (see backup.h).
inline constexpr char kBackupPrefix[] = ".Divev.mdb.bak.part-";

// Removes what builds of any of these kinds that have ended left in the folder.
void removeLeftoversOfEndedBuilds(const QString &folder);

} // namespace nivra::store
