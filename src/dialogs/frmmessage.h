// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The program's one message box. The object lives for the whole run and keeps
// the last Yes/No answer across messages; each message gets a fresh window.
//
//   frmMessage::instance().MessageBox("Do you really want to exit", 1, "Information");
//   if (frmMessage::instance().MessageBox_OutPut() == 1) ...
class frmMessage
{
public:
    frmMessage();
    frmMessage(const frmMessage &) = delete;
    frmMessage &operator=(const frmMessage &) = delete;

    static frmMessage &instance();

    // BoxStyle 1: question with Yes and No; 2: notice with OK; 3: error
    // report with OK. An empty Title gives the application's title. Returns
    // when the user has closed the window.
    void MessageBox(const QString &txtMessage, int BoxStyle, const QString &Title = QString());

    // 1 after Yes, 2 after No, 0 before any question was answered. OK and the
    // close box of a notice leave the previous answer standing.
    int MessageBox_OutPut() const;

    // The sound that announces every message; the system beep unless replaced.
    void setBeep(std::function<void()> beep);

private:
    qint16 m_answerCode = 0;
    std::function<void()> m_beep;
};
