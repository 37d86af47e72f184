#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace nivra::store {

// A prepared statement with its parameters bound; finalized on destruction.
// Internal to the store layer.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QVariant &value); // index from 1
    // Steps once; true while a row is available. Throws StoreError.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QVariant column(int i) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace nivra::store
