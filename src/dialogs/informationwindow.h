// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;
class QTimer;

// What "About Dictionary", "About Author" and "Contact Us" have in common:
// the look, the OK button, closing on OK, Enter or Escape, and closing by
// themselves after a while. Closing deletes the window; showing it again
// builds a new one with a new timer period.
class InformationWindow : public QDialog
{
    Q_OBJECT

protected:
    // Centred on `owner` when given, else on the screen.
    InformationWindow(const QString &objectName, const QString &caption, int widthTwips,
                      int heightTwips, int closeAfterMs, const QWidget *owner = nullptr);

    QPushButton *okButton() const { return m_cmdok; }

    // Installs the window's layout and fixes the size: the planned size, or
    // more where fallback fonts need more room.
    void finishLayout(QBoxLayout *layout);

protected slots:
    void cmdok_Click();
    void Timer1_Timer();

private:
    QPushButton *m_cmdok = nullptr;
    QTimer *m_timer1 = nullptr;
    int m_widthTwips;
    int m_heightTwips;
};
