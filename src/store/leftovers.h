#pragma once

#include <QString>

namespace nivra::store {

// A store is built under a name that ends in the builder's process number
// (".Divev.mdb.new-1234") and renamed into place when whole. A builder that
// was killed leaves its half-built file or folder behind; this removes the
// ones in `folder` that start with `prefix` and whose process has ended.
// Those of running processes, and any other names, are left alone.
void removeLeftoversOfEndedBuilds(const QString &folder, const QString &prefix);

} // namespace nivra::store
