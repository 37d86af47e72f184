// SPDX-License-Identifier: GPL-3.0-or-later
// nivra-krutidev: Unicode Devanagari <-> Kruti Dev text, as a filter.
// Kruti Dev text is read and written as the Windows-1252 characters of its
// font codes, encoded in UTF-8 like everything else on standard streams.

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#ifndef NIVRA_VERSION
#define NIVRA_VERSION "0.1"
#endif

namespace {

const char *const kUsage =
    "Usage: nivra-krutidev --to-krutidev | --to-unicode\n"
    "Reads UTF-8 text on standard input and writes the converted text to standard output.\n"
    "\n"
    "  -k, --to-krutidev  Unicode Devanagari to Kruti Dev text (the font codes as\n"
    "                     Windows-1252 characters, in UTF-8)\n"
    "  -u, --to-unicode   Kruti Dev text (as above) to Unicode Devanagari, NFC\n"
    "  -h, --help         show this help\n"
    "  -v, --version      show the version\n"
    "\n"
    "Characters without a Kruti Dev code (ॐ, Latin letters above U+00FF, ...) stop\n"
    "--to-krutidev with a message; --to-unicode copies characters that are not font\n"
    "codes unchanged.\n";

constexpr int kMaxReported = 10;

QString describe(QChar ch)
{
    return QStringLiteral("U+%1 '%2'")
        .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
        .arg(ch);
}

// Writes to standard output, or says why it could not (a full disk, a
// closed pipe) and returns false.
bool writeOut(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()))
        return true;
    std::fprintf(stderr, "nivra-krutidev: the output cannot be written: %s\n", std::strerror(errno));
    return false;
}

// Reads standard input a line at a time, so that memory stays bounded by the
// longest line however long the input; `each` gets every line (without its
// line break) and whether one followed it, and returns false to stop.
bool forEachLine(const std::function<bool(qsizetype, const QString &, bool)> &each)
{
    std::string raw;
    qsizetype n = 0;
    while (std::getline(std::cin, raw)) {
        const bool broken = !std::cin.eof();
        if (!broken && raw.empty())
            break;
        ++n;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
        if (decoder.hasError()) {
            std::fprintf(stderr, "nivra-krutidev: line %lld of standard input is not valid UTF-8\n",
                         static_cast<long long>(n));
            return false;
        }
        if (!each(n, line, broken))
            return false;
    }
    return true;
}

// Kruti Dev text to Unicode, written as it is read.
bool toUnicode()
{
    return forEachLine([](qsizetype, const QString &line, bool broken) {
        QByteArray bytes = KrutiDevToUnicode(line).toUtf8();
        if (broken)
            bytes.append('\n');
        return writeOut(bytes);
    });
}

// Unicode to Kruti Dev. Nothing is written unless every character has a
// code, so the converted text waits in a temporary file until the input has
// been read whole; each character without a code is named with the line and
// column where it stands.
bool toKrutiDev()
{
    QTemporaryFile spool;
    if (!spool.open()) {
        std::fprintf(stderr, "nivra-krutidev: no room for the converted text: %s\n", qPrintable(spool.errorString()));
        return false;
    }
    int problems = 0;
    bool spooled = true;
    const bool read = forEachLine([&](qsizetype n, const QString &line, bool broken) {
        const QString converted = UnicodeToKrutiDev(line);
        for (QChar ch : converted) {
            if (KrutiDevText::isKrutiDevChar(ch))
                continue;
            if (++problems <= kMaxReported) {
                const qsizetype column = line.indexOf(ch);
                std::fprintf(stderr, "nivra-krutidev: line %lld, column %lld: %s has no Kruti Dev code\n",
                             static_cast<long long>(n), static_cast<long long>(column + 1), qPrintable(describe(ch)));
            }
        }
        if (problems == 0) {
            QByteArray bytes = converted.toUtf8();
            if (broken)
                bytes.append('\n');
            spooled = spool.write(bytes) == bytes.size();
        }
        return spooled;
    });
    if (!spooled) {
        std::fprintf(stderr, "nivra-krutidev: no room for the converted text: %s\n", qPrintable(spool.errorString()));
        return false;
    }
    if (!read)
        return false;
    if (problems > kMaxReported)
        std::fprintf(stderr, "nivra-krutidev: ... and %d more such characters\n", problems - kMaxReported);
    if (problems > 0) {
        std::fprintf(stderr, "nivra-krutidev: nothing written\n");
        return false;
    }
    spool.seek(0);
    while (!spool.atEnd()) {
        if (!writeOut(spool.read(1 << 20)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    enum class Direction { None, ToKrutiDev, ToUnicode } direction = Direction::None;
    for (int a = 1; a < argc; ++a) {
        const char *arg = argv[a];
        Direction chosen = Direction::None;
        if (!std::strcmp(arg, "-k") || !std::strcmp(arg, "--to-krutidev")) {
            chosen = Direction::ToKrutiDev;
        } else if (!std::strcmp(arg, "-u") || !std::strcmp(arg, "--to-unicode")) {
            chosen = Direction::ToUnicode;
        } else if (!std::strcmp(arg, "-h") || !std::strcmp(arg, "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!std::strcmp(arg, "-v") || !std::strcmp(arg, "--version")) {
            std::puts("nivra-krutidev " NIVRA_VERSION);
            return 0;
        } else {
            std::fprintf(stderr, "nivra-krutidev: unknown option '%s'\n\n%s", arg, kUsage);
            return 2;
        }
        if (direction != Direction::None && direction != chosen) {
            std::fprintf(stderr, "nivra-krutidev: choose one direction\n\n%s", kUsage);
            return 2;
        }
        direction = chosen;
    }
    if (direction == Direction::None) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    const bool converted = direction == Direction::ToUnicode ? toUnicode() : toKrutiDev();
    if (!converted)
        return 1;
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "nivra-krutidev: the output cannot be written: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
