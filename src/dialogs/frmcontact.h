// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/informationwindow.h"

// "Contact Us": where to send comments, with the e-mail address in a box the
// user can copy from, and the web site. Closes by itself after 50 seconds.
class frmcontact : public InformationWindow
{
    Q_OBJECT

public:
    static constexpr int kCloseAfterMs = 50000;

    frmcontact();

private slots:
    void Label3_Click();

private:
    QString m_siteAddress;
};
