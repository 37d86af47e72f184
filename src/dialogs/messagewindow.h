// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The window of the message dialog. One is built for every message and thrown
// away when it closes; the answer it collects outlives it in frmMessage.
class MessageWindow : public QDialog
{
    Q_OBJECT

public:
    enum Answer { NoAnswer = 0, AnswerYes = 1, AnswerNo = 2 };

    MessageWindow();

    // Styles 1 (question), 2 (notice) and 3 (error report); any other value
    // leaves the window as built: caption "Message", text "Label1", all three
    // buttons and no icon.
    void showStyle(int boxStyle, const QString &text, const QString &title);

    Answer answer() const { return m_answer; }

protected:
    // Escape and the close box: a question shown with No answers No, so a
    // dismissed question can never leave an earlier Yes standing.
    void reject() override;

private slots:
    void cmdyes_Click();
    void cmdno_Click();
    void cmdok_Click();

private:
    QLabel *makeIcon(const QString &objectName, int standardPixmap);
    void fitMessageText();

    QLabel *m_lblMessage = nullptr;
    QLabel *m_imgQuestion = nullptr;
    QLabel *m_imgInfo = nullptr;
    QLabel *m_imgCritical = nullptr;
    QPushButton *m_cmdyes = nullptr;
    QPushButton *m_cmdok = nullptr;
    QPushButton *m_cmdno = nullptr;
    Answer m_answer = NoAnswer;
};
