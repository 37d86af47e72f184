// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace nivra::store {

// The files the engine keeps beside a store while it writes: the rollback
// journal, the write-ahead log and its index. One that outlives its writer
// (a crash, a copy from elsewhere) is applied to the store at the next open,
// whether or not it belongs to that store.
QStringList existingSidecars(const QString &storePath);

// Holds a copy of a store and its sidecar files, taken before the engine is
// let loose on them, so that a recovery that goes wrong can be undone to the
// byte. The copy lives in a folder beside the store named after this
// process; a process killed while holding one leaves it for the next open,
// which puts it back (restoreInterruptedRecovery).
class RecoveryCopy
{
public:
    // Copies the store and its sidecars; throws StoreError when it cannot.
    explicit RecoveryCopy(const QString &storePath);
    // Removes the copy, unless it was put back.
    ~RecoveryCopy();

    // Puts the store and its sidecars back exactly as they were copied, and
    // removes sidecars that were not there then.
    void putBack();

private:
    QString m_storePath;
    QString m_folder;
};

// Puts back the copy a killed process left while recovering the store.
void restoreInterruptedRecovery(const QString &storePath);

} // namespace nivra::store
