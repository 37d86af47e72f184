// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace nivra {

// Overwrites a secret before it is released, then empties it. The buffer is
// overwritten in place, so every copy that shares it is wiped with it.
void wipeSecret(QString &secret);
void wipeSecret(QByteArray &secret);
void wipeSecret(void *data, size_t size);

} // namespace nivra
