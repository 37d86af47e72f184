// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboards' keys acting on the window's boxes.
#include "dictwin/dictwindow.h"

#include "dictwin/entrybox.h"
#include "input/boxedit.h"
#include "input/onscreenkeyboard.h"

#include <QLineEdit>

namespace nivra {

void DictWindow::connectKeyboards()
{
    for (OnScreenKeyboard *keyboard : {m_c.frakeyboard, m_c.frakeyboard1}) {
        if (keyboard)
            connect(keyboard, &OnScreenKeyboard::keyPressed, this, [this](int number) { keyboardKey_Click(number); });
    }
}

// The box a key writes into, chosen anew at every press: the enabled Hindi
// box of the add or the edit panel, else the search box.
QWidget *DictWindow::keyboardTarget() const
{
    if (m_c.txthindiword->isEnabled())
        return m_c.txthindiword;
    if (m_c.txtedithindi->isEnabled())
        return m_c.txtedithindi;
    return m_c.txtsearch;
}

void DictWindow::keyboardKey_Click(int number)
{
    // Keys with the same number do the same on every keyboard.
    const OnScreenKey &key = onScreenKeys(KeyboardLayout::Lookup).at(number - 1);
    QWidget *box = keyboardTarget();
    const int length = int(entryText(box).size());
    switch (key.action) {
    case OnScreenKey::Write:
        // Over the selection, caret after; the focus stays where it is.
        boxedit::insertText(box, key.text);
        break;
    case OnScreenKey::Delete:
        boxedit::replaceRange(box, 0, length, QString());
        break;
    case OnScreenKey::Backspace:
        // The last code goes, wherever the caret is; an empty search box is
        // left alone, an empty entry box still takes the focus.
        if (box == m_c.txtsearch && length == 0)
            return;
        if (length > 0)
            boxedit::replaceRange(box, length - 1, length, QString());
        box->setFocus(Qt::OtherFocusReason);
        caretToEnd(box);
        break;
    }
}

} // namespace nivra
