// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace nivra::store {

// The page key of an encrypted store, worked out here instead of by the
// engine. The engine turns the password into its key with PBKDF2-HMAC-SHA1,
// 64,000 rounds over the 16 bytes of salt that open the file. Its generic
// path rebuilds the HMAC state on every round; doing the same rounds on
// ready-made pad states gives the same key in about a third of the time, and
// start-up waits on it.

// The salt at the head of a store file, or empty when the file has none
// (shorter than a salt, or unreadable).
QByteArray storeSalt(const QString &path);

// The key for sqlite3_key in the engine's raw form, x'<64 hex digits>', for
// this password and salt with the engine's default key settings.
QByteArray rawStoreKey(const QByteArray &password, const QByteArray &salt);

// PBKDF2 with HMAC-SHA1 (RFC 2898), `length` bytes of output.
QByteArray pbkdf2HmacSha1(const QByteArray &password, const QByteArray &salt, int rounds, int length);

// Overwrites a secret before it is released.
void wipe(QByteArray &secret);

} // namespace nivra::store
