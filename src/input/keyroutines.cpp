// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/keyroutines.h"
#include "input/keytables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

template <typename Table>
bool listed(const Table &table, int code)
{
    return std::find(table.begin(), table.end(), code) != table.end();
}

QString boxText(const QWidget *box)
{
    if (auto edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->toPlainText();
    if (auto edit = qobject_cast<const QTextEdit *>(box))
        return edit->toPlainText();
    if (auto label = qobject_cast<const QLabel *>(box))
        return label->text();
    return box ? box->property("text").toString() : QString();
}

int refuse(QWidget *box)
{
    if (box)
        box->setFocus();
    return 0;
}

} // namespace

int FilterNumberKey(QWidget *box, int keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && !listed(NumberPassedCodes, keyAscii))
        return refuse(box);
    // The whole text counts, whatever is selected: typing over a selected
    // "." is refused too.
    if (keyAscii == '.' && boxText(box).contains(QLatin1Char('.')))
        return refuse(box);
    return keyAscii;
}

int FilterEnglishKey(int keyAscii)
{
    const bool letter = (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    return letter || listed(EnglishPassedCodes, keyAscii) ? keyAscii : 0;
}

int MapPhoneticKey(int keyAscii)
{
    if (keyAscii >= 33 && keyAscii <= 126)
        return PhoneticKeyMap[keyAscii - 33].code;
    return listed(PhoneticPassedCodes, keyAscii) ? keyAscii : 0;
}
