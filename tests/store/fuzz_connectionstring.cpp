// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of the store's connection string with any text (the
// bytes as UTF-8, and as raw UTF-16 for lone surrogates). Text that is not
// refused with StoreError must read into a target that, built into a
// connection string again, reads back the same; a string naming the
// program's own file is rebuilt character for character.
#include "store/connectionstring.h"
#include "store/storeerror.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using nivra::store::ConnectionTarget;

namespace {

[[noreturn]] void fail(const char *what, const QString &input)
{
    std::fprintf(stderr, "%s\n  input: %s\n", what, qPrintable(input));
    std::abort();
}

void check(const QString &text)
{
    ConnectionTarget target;
    try {
        target = nivra::store::parseConnectionString(text);
    } catch (const nivra::store::StoreError &) {
        return;
    }
    if (target.fileName.isEmpty() || target.fileName.contains(QLatin1Char('\\')))
        fail("the file name is empty or holds a folder", text);
    if (target.filePath() != target.folder + QLatin1Char('/') + target.fileName)
        fail("the file path is not the folder and the file name", text);

    const QString rebuilt = nivra::store::buildConnectionString(target.folder, target.password);
    ConnectionTarget again;
    try {
        again = nivra::store::parseConnectionString(rebuilt);
    } catch (const nivra::store::StoreError &) {
        fail("a rebuilt connection string was refused", text);
    }
    if (again.folder != target.folder || again.password != target.password)
        fail("a rebuilt connection string reads back another folder or password", text);
    if (again.fileName != QLatin1String("Divev.mdb"))
        fail("a rebuilt connection string names another file", text);
    if (target.fileName == QLatin1String("Divev.mdb") && rebuilt != text)
        fail("a connection string was not rebuilt as it was", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * sizeof(QChar));
    check(utf16);
    return 0;
}
