// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the store the way the program does, twice, reads the window
// settings, starts a program of its own, and then reports where the store's
// password can still be found: in its environment, in what the started
// program inherited, and as UTF-8 or UTF-16 text anywhere in its writable
// memory. The password to look for comes as hex on the command line, so that
// only the page it is decoded into holds it.
#include "shell/settingsstore.h"
#include "store/erpstore.h"
#include "store/storeconfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

struct Pattern
{
    const char *bytes;
    size_t size;
};

int countIn(const char *from, const char *to, Pattern p, const char *skipFrom, const char *skipTo)
{
    int found = 0;
    for (const char *at = from; at + p.size <= to; ++at) {
        if (at >= skipFrom && at < skipTo)
            continue;
        if (*at == p.bytes[0] && std::memcmp(at, p.bytes, p.size) == 0)
            ++found;
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    nivra::store::takeStorePasswordFromEnvironment();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;

    // The pattern page: the password in UTF-8 and in UTF-16, nowhere else.
    const size_t page = 65536;
    char *patterns = static_cast<char *>(::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    const std::string hex = argv[1];
    std::memset(argv[1], 0, hex.size());
    const size_t n = hex.size() / 2;
    for (size_t i = 0; i < n; ++i)
        patterns[i] = char(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    char *wide = patterns + n + 16;
    for (size_t i = 0; i < n; ++i) { // ASCII passwords only
        wide[2 * i] = patterns[i];
        wide[2 * i + 1] = 0;
    }

    nivra::OpenStore();
    nivra::CloseStore();
    nivra::OpenStore();
    { const nivra::SettingsStore settings(QStringLiteral("Nivra")); settings.GetSetting(QStringLiteral("frmdict"), QStringLiteral("Left"), QString()); }

    QProcess env;
    env.start(QStringLiteral("/usr/bin/env"), {});
    env.waitForFinished(10000);
    const bool childHasIt = env.readAllStandardOutput().contains("NIVRA_STORE_PASSWORD");

    QFile environ(QStringLiteral("/proc/self/environ"));
    environ.open(QIODevice::ReadOnly);
    const QByteArray block = environ.readAll();
    const bool environHasIt = block.contains(QByteArrayView(patterns, qsizetype(n))) || qEnvironmentVariableIsSet("NIVRA_STORE_PASSWORD");

    int utf8 = 0, utf16 = 0;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        unsigned long from = 0, to = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, perms) != 3 || perms[0] != 'r' || perms[1] != 'w')
            continue;
        // Mapped files of libraries hold only their own data.
        if (line.find(".so") != std::string::npos || line.find("[vvar") != std::string::npos)
            continue;
        const char *a = reinterpret_cast<const char *>(from);
        const char *b = reinterpret_cast<const char *>(to);
        utf8 += countIn(a, b, {patterns, n}, patterns, patterns + page);
        utf16 += countIn(a, b, {wide, 2 * n}, patterns, patterns + page);
    }
    std::printf("child-env %d environ %d utf8 %d utf16 %d\n", int(childHasIt), int(environHasIt), utf8, utf16);
    nivra::CloseStore();
    return 0;
}
