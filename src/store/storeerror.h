// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace nivra::store {

// A failure of the word store. The text names the file and the reason in
// words a user can act on; it never carries the password.
class StoreError : public std::runtime_error
{
public:
    // `reason` is the same failure as a clause that can go inside another
    // sentence ("the word store <file> is damaged ..."), when there is one.
    StoreError(int sqliteCode, const QString &message, const QString &reason = {})
        : std::runtime_error(message.toStdString())
        , m_code(sqliteCode)
        , m_message(message)
        , m_reason(reason)
    {
    }

    int code() const { return m_code; }
    QString message() const { return m_message; }
    QString reason() const { return m_reason; }

private:
    int m_code;
    QString m_message;
    QString m_reason;
};

} // namespace nivra::store
