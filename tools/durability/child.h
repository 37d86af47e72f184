// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace durability {

// The writer the parent kills: both dictionary windows started on the store
// in `storeDir`, saving and updating pairs through their own handlers until
// killed. Pair ids start at `firstId`. Returns only on a failure, non-zero.
int runChild(int argc, char **argv, const QString &storeDir, quint64 seed, qint64 firstId);

} // namespace durability
