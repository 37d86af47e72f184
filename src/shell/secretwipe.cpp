// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/secretwipe.h"

namespace nivra {

void wipeSecret(void *data, size_t size)
{
    // Through a volatile pointer, so the stores are not dropped as dead.
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (size--)
        *p++ = 0;
}

// Text the program does not own (literals, raw data) has no header and is
// never written to.
void wipeSecret(QString &secret)
{
    if (!secret.isEmpty() && secret.data_ptr().d_ptr())
        wipeSecret(const_cast<QChar *>(secret.constData()), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

void wipeSecret(QByteArray &secret)
{
    if (!secret.isEmpty() && secret.data_ptr().d_ptr())
        wipeSecret(const_cast<char *>(secret.constData()), size_t(secret.size()));
    secret.clear();
}

} // namespace nivra
