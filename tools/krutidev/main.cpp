// nivra-krutidev: Unicode Devanagari <-> Kruti Dev text, as a filter.
// Kruti Dev text is read and written as the Windows-1252 characters of its
// font codes, encoded in UTF-8 like everything else on standard streams.

#include "input/krutidevconvert.h"
#include "input/krutidevtext.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

const char *const kUsage =
    "Usage: nivra-krutidev --to-krutidev | --to-unicode\n"
    "Reads UTF-8 text on standard input and writes the converted text to standard output.\n"
    "\n"
    "  -k, --to-krutidev  Unicode Devanagari to Kruti Dev text (the font codes as\n"
    "                     Windows-1252 characters, in UTF-8)\n"
    "  -u, --to-unicode   Kruti Dev text (as above) to Unicode Devanagari, NFC\n"
    "  -h, --help         show this help\n"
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

// Converts line by line so that a character Kruti Dev cannot hold can be
// named with the line and column where it stands in the input.
bool toKrutiDev(const QString &input, QString *output)
{
    const QStringList lines = input.split(QLatin1Char('\n'));
    int problems = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString converted = UnicodeToKrutiDev(lines.at(n));
        if (n > 0)
            output->append(QLatin1Char('\n'));
        output->append(converted);
        for (QChar ch : converted) {
            if (KrutiDevText::isKrutiDevChar(ch))
                continue;
            if (++problems <= kMaxReported) {
                const qsizetype column = lines.at(n).indexOf(ch);
                std::fprintf(stderr, "nivra-krutidev: line %lld, column %lld: %s has no Kruti Dev code\n",
                             static_cast<long long>(n + 1), static_cast<long long>(column + 1),
                             qPrintable(describe(ch)));
            }
        }
    }
    if (problems > kMaxReported)
        std::fprintf(stderr, "nivra-krutidev: ... and %d more such characters\n", problems - kMaxReported);
    if (problems > 0)
        std::fprintf(stderr, "nivra-krutidev: nothing written\n");
    return problems == 0;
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

    const std::string raw{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString input = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
    if (decoder.hasError()) {
        std::fputs("nivra-krutidev: standard input is not valid UTF-8\n", stderr);
        return 1;
    }

    QString output;
    if (direction == Direction::ToUnicode) {
        output = KrutiDevToUnicode(input);
    } else if (!toKrutiDev(input, &output)) {
        return 1;
    }
    const QByteArray bytes = output.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
