// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;
class QPoint;
class QKeyEvent;
class QWidget;

// What the clipboard converters do alike to a text box of any kind
// (QLineEdit, QPlainTextEdit, QTextEdit).
namespace boxedit {

// The box an event is for: a multi-line box's viewport stands for the box.
QWidget *boxOf(QObject *watched);
bool isReadOnly(const QWidget *box);
// Moves the insertion point to a position inside the box.
void placeCursor(QWidget *box, const QPoint &pos);
// Inserts at the cursor, replacing the selection, as one undo step.
void insertText(QWidget *box, const QString &text);
QString selectedText(const QWidget *box);
// The whole text, line breaks as '\n'.
QString plainText(const QWidget *box);
// The selection as [start, end); both the cursor position when none.
void selectionRange(const QWidget *box, int *start, int *end);
void setCursorPosition(QWidget *box, int position);
// Replaces the text in [from, to) as an edit of the user's: one undo step,
// the box's change signals fire.
void replaceRange(QWidget *box, int from, int to, const QString &text);
// Removes the selection of an editable box, as cutting does.
void removeSelection(QWidget *box);
// The box's own context menu, owned by the caller.
QMenu *standardMenu(QWidget *box);
// One of the standard menu's actions, "edit-copy", "edit-cut" or
// "edit-paste": by name where Qt gives one, else by its (translated) text.
QAction *standardAction(QMenu *menu, const char *name);
// Makes an action of the standard menu run `run` instead of its own slot.
void replaceAction(QAction *action, QWidget *box, const std::function<void(QWidget *)> &run);
// Whether a Hindi box holds Kruti Dev text just now (the default), or plain
// text for a while (a search box taking a Hindi word by its Roman
// spelling): the converters leave a plain-text box to its own ways.
void setHoldsKrutiDev(QWidget *box, bool holds);
bool holdsKrutiDev(const QWidget *box);
// Whether the key types one printable character with no Ctrl, Alt or Meta:
// such a key is never a clipboard command, on any platform.
bool typesPlainCharacter(const QKeyEvent *key);

} // namespace boxedit
