// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra::store {

// What went wrong with the store file at `path`, in words a user can act on,
// from the engine's result code and its own text: what is wrong and what to
// do about it (the copy kept beside the store, the NIVRA_STORE_DIR setting).
// A clause to follow "The word store <file> ", without a final stop:
// "is damaged and cannot be read whole. Close the program and put ...".
QString failureClause(int code, const QString &engineText);

// The whole sentence: "The word store <file> <clause>."
QString failureSentence(const QString &path, int code, const QString &engineText);

} // namespace nivra::store
