#pragma once

#include <QString>

#include <stdexcept>

namespace nivra::store {

// A failure of the word store. The text names the file and the reason in
// words a user can act on; it never carries the password.
class StoreError : public std::runtime_error
{
public:
    StoreError(int sqliteCode, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_code(sqliteCode)
        , m_message(message)
    {
    }

    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

} // namespace nivra::store
