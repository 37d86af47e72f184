// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmmessage.h"

#include "dialogs/messagewindow.h"
#include "dialogs/placement.h"

#include <QApplication>

frmMessage::frmMessage()
    : m_beep([] { QApplication::beep(); })
{
}

frmMessage &frmMessage::instance()
{
    static frmMessage dialog;
    return dialog;
}

void frmMessage::MessageBox(const QString &txtMessage, int BoxStyle, const QString &Title)
{
    const QString title = Title.isEmpty() ? QApplication::applicationDisplayName() : Title;

    MessageWindow window;
    if (m_beep)
        m_beep();
    window.showStyle(BoxStyle, txtMessage, title);
    window.setWindowModality(Qt::ApplicationModal);
    dialogs::centreWhenShown(&window);
    window.exec();

    if (window.answer() != MessageWindow::NoAnswer)
        m_answerCode = qint16(window.answer());
}

int frmMessage::MessageBox_OutPut() const
{
    switch (m_answerCode) {
    case 1: return 1;
    case 2: return 2;
    default: return 0;
    }
}

void frmMessage::setBeep(std::function<void()> beep)
{
    m_beep = std::move(beep);
}
