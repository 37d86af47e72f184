// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storeconfig.h"

#include "shell/programpaths.h"
#include "shell/secretwipe.h"
#include "shell/settingsstore.h"
#include "store/connectionstring.h"

#include <QRandomGenerator>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace nivra::store {

namespace {

constexpr char kPasswordVariable[] = "NIVRA_STORE_PASSWORD";

// A password taken from the environment, kept XORed with a random pad so
// that the plain text is nowhere in memory between uses.
struct HeldPassword
{
    std::mutex mutex;
    bool held = false;
    QByteArray masked;
    QByteArray pad;

    void hold(const char *text, size_t size)
    {
        release();
        pad.resize(qsizetype(size));
        masked.resize(qsizetype(size));
        for (size_t i = 0; i < size; ++i) {
            pad[qsizetype(i)] = char(QRandomGenerator::system()->generate());
            masked[qsizetype(i)] = char(text[i] ^ pad[qsizetype(i)]);
        }
        held = true;
    }
    QString plain() const
    {
        QByteArray bytes(masked.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < masked.size(); ++i)
            bytes[i] = char(masked[i] ^ pad[i]);
        QString text = QString::fromUtf8(bytes);
        wipeSecret(bytes);
        return text;
    }
    void release()
    {
        wipeSecret(masked);
        wipeSecret(pad);
        held = false;
    }
    ~HeldPassword() { release(); }
};

HeldPassword &heldPassword()
{
    static HeldPassword h;
    return h;
}

// Caller holds the mutex.
void takeFromEnvironment(HeldPassword &h)
{
    char *value = std::getenv(kPasswordVariable);
    if (!value)
        return;
    const size_t size = std::strlen(value);
    h.hold(value, size);
    // The text is overwritten where it lies too: the environment block is
    // what /proc shows and what a core file holds.
    wipeSecret(value, size);
    ::unsetenv(kPasswordVariable);
}

} // namespace

QString storeFolder()
{
    return storePlace().folder;
}

void takeStorePasswordFromEnvironment()
{
    HeldPassword &h = heldPassword();
    const std::lock_guard lock(h.mutex);
    takeFromEnvironment(h);
}

void forgetStorePassword()
{
    HeldPassword &h = heldPassword();
    const std::lock_guard lock(h.mutex);
    h.release();
}

QString storePassword()
{
    HeldPassword &h = heldPassword();
    {
        const std::lock_guard lock(h.mutex);
        takeFromEnvironment(h);
        if (h.held)
            return h.plain();
    }
    const SettingsStore settings(QStringLiteral("Nivra"));
    return settings.GetSetting(QStringLiteral("Store"), QStringLiteral("Password"),
                               QStringLiteral("keep all words close"));
}

QString storeFilePath()
{
    return storeFolder() + QStringLiteral("/Divev.mdb");
}

QString storeConnectionString()
{
    QString password = storePassword();
    QString text = buildConnectionString(storeFolder(), password);
    wipeSecret(password);
    return text;
}

} // namespace nivra::store
