// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/connectionstring.h"

#include "store/storeerror.h"

namespace nivra::store {

namespace {
const QString kPrefix = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");
const QString kMiddle = QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=");
const QString kFileName = QStringLiteral("Divev.mdb");
} // namespace

QString buildConnectionString(const QString &folder, const QString &password)
{
    // Built in one buffer of its final size: the password is copied once.
    QString text;
    text.reserve(kPrefix.size() + folder.size() + 1 + kFileName.size() + kMiddle.size() + password.size() + 1);
    text.append(kPrefix).append(folder).append(QLatin1Char('\\')).append(kFileName).append(kMiddle)
        .append(password).append(QLatin1Char(';'));
    return text;
}

QString ConnectionTarget::filePath() const
{
    return folder + QLatin1Char('/') + fileName;
}

ConnectionTarget parseConnectionString(const QString &text)
{
    // The password is last and may hold anything, so the data source ends at
    // the first occurrence of the fixed middle part and the password runs to
    // the closing ';'.
    const int middle = text.indexOf(kMiddle);
    if (!text.startsWith(kPrefix) || middle < 0 || !text.endsWith(QLatin1Char(';')))
        throw StoreError(0, QStringLiteral("The connection string of the word store is not in the expected form."));

    const QString source = text.mid(kPrefix.size(), middle - kPrefix.size());
    const int slash = source.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0 || slash == source.size() - 1)
        throw StoreError(0, QStringLiteral("The connection string of the word store names no file."));

    ConnectionTarget target;
    target.folder = source.left(slash);
    target.fileName = source.mid(slash + 1);
    const int pwStart = middle + kMiddle.size();
    target.password = text.mid(pwStart, text.size() - 1 - pwStart);
    return target;
}

} // namespace nivra::store
