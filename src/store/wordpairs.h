// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/connection.h"
#include "store/querycatalogue.h"
#include "store/storeerror.h"

#include <QPair>
#include <QStringList>
#include <QVector>

#include <memory>

namespace nivra::store {

// The texts of a word pair by column name ("Hindi_word", "english_word").
using PairFields = QVector<QPair<QString, QString>>;

// A new pair's serial number is no longer the next one: another copy of the
// program wrote the store after the number was proposed. next() is the
// number the pair can take now.
class SerialTaken : public StoreError
{
public:
    SerialTaken(qint64 taken, qint64 next);
    qint64 taken() const { return m_taken; }
    qint64 next() const { return m_next; }

private:
    qint64 m_taken;
    qint64 m_next;
};

// Writes a new pair as row `serial` of the table, in one transaction, never
// over another row. A list that holds the table's first `listed` headwords
// also needs those of the rows between it and the new one (written by
// another copy of the program meanwhile): they are read in the same
// transaction and returned, in serial order.
// Throws SerialTaken, or StoreError when the store refuses the write; the
// store is then as it was.
QStringList AppendPair(const std::shared_ptr<Connection> &connection, const TableQueries &table,
                       qint64 serial, const PairFields &fields, qint64 listed);

// Writes new texts into row `serial`, in one transaction. Throws StoreError
// when the row is no longer there or the store refuses the write; the store
// is then as it was.
void UpdatePair(const std::shared_ptr<Connection> &connection, const TableQueries &table,
                qint64 serial, const PairFields &fields);

// Checks that the table's serial numbers run 1 .. listed without a gap, now
// that `listed` headwords have been read in serial order: a list position k
// shows the translation of word k + 1, so after a gap every later word would
// show another's. Throws StoreError naming the first missing number and the
// way out when they do not.
void CheckSerialsUnbroken(const std::shared_ptr<Connection> &connection, const TableQueries &table, qint64 listed);

// The longest texts a word pair takes: longer ones are refused before they
// are written, as the lists and boxes could not show them in reasonable time.
inline constexpr int kLongestHeadword = 1000;         // characters
inline constexpr int kLongestTranslation = 64 * 1024; // bytes of UTF-8

// The largest serial number of the table, 0 when it is empty.
qint64 LargestSerial(const std::shared_ptr<Connection> &connection, const TableQueries &table);

// Why a write failed, in words a user can act on, without a closing stop.
QString WriteFailureReason(const StoreError &error, const std::shared_ptr<Connection> &connection);

} // namespace nivra::store
