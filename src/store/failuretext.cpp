// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/failuretext.h"

#include <QDir>

#include <sqlcipher/sqlite3.h>

namespace nivra::store {

namespace {

const char kPutACopyBack[] =
    "Close the program and put a copy of the store in its place: Divev.mdb.bak beside it, if it is there, holds "
    "the store as it was before the program last changed it";
const char kOtherFolder[] = "or set NIVRA_STORE_DIR to a folder you can write";

} // namespace

QString failureClause(int code, const QString &engineText)
{
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return QStringLiteral("is damaged and cannot be read whole. %1").arg(QLatin1String(kPutACopyBack));
    case SQLITE_ERROR:
        if (engineText.startsWith(QLatin1String("no such table")) || engineText.startsWith(QLatin1String("no such column")))
            return QStringLiteral("does not have the word tables this program reads (%1). %2")
                .arg(engineText, QLatin1String(kPutACopyBack));
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("is in use by another program. Wait until that program has finished with it, or close "
                              "it, and try again");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("cannot be written: the file or its folder may be read only. Make both writable, %1")
            .arg(QLatin1String(kOtherFolder));
    case SQLITE_CANTOPEN:
        return QStringLiteral("cannot be opened: its folder may be missing or closed to this user. Make the folder "
                              "readable and writable, %1")
            .arg(QLatin1String(kOtherFolder));
    case SQLITE_IOERR:
        return QStringLiteral("cannot be read or written: the disk reports an error. Check the disk; if the store "
                              "still cannot be read, %1")
            .arg(QString::fromLatin1(kPutACopyBack).replace(0, 1, QLatin1Char('c')));
    case SQLITE_FULL:
        return QStringLiteral("cannot grow: the disk that holds it is full. Make room on the disk and try again");
    case SQLITE_NOMEM:
        return QStringLiteral("cannot be read: the computer is out of memory. Close other programs and try again");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("refuses the change: %1").arg(engineText);
    default:
        break;
    }
    return QStringLiteral("cannot be used: %1").arg(engineText);
}

QString failureSentence(const QString &path, int code, const QString &engineText)
{
    return QStringLiteral("The word store %1 %2.").arg(QDir::toNativeSeparators(path), failureClause(code, engineText));
}

} // namespace nivra::store
