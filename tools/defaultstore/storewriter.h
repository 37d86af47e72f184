// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "defaulttables.h"

#include <QString>

// Writes the default tables into a new word store file in folder, keyed
// with password, through the program's own store layer. The file is built
// under a temporary name and appears whole or not at all; an existing store
// is never touched (AlreadyThere). On failure *error says why.
enum class WriteResult { Written, AlreadyThere, Failed };

WriteResult WriteDefaultStore(const QString &folder, const QString &password,
                              const DefaultTables &tables, QString *error);
