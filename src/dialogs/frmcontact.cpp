// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmcontact.h"

#include "dialogs/appearance.h"
#include "dialogs/productinfo.h"
#include "dialogs/weblink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogs;

namespace {
constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kDarkRed = 0x00000080;
constexpr quint32 kNavy = 0x00800000;
} // namespace

frmcontact::frmcontact()
    : InformationWindow(QStringLiteral("frmcontact"), QStringLiteral("Contact Us"), 6330, 3015,
                        kCloseAfterMs)
    , m_siteAddress(product::siteAddress())
{
    auto *welcome = makeLabel(
        QStringLiteral("lblWelcome"),
        QStringLiteral("We welcome your views and suggestions that can improve the simplicity "
                       "of the Dictionary. You can email your views at:-  "),
        namedFont(QStringLiteral("Times New Roman"), 14.25, true), kBlack, this);
    welcome->setWordWrap(true);

    // Read-only but selectable, so the address can be copied into a mail program.
    auto *text1 = new QLineEdit(product::contactAddress(), this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setReadOnly(true);
    text1->setFrame(false);
    text1->setFont(namedFont(QStringLiteral("Verdana"), 14.25, true));
    setBackground(text1, kDialogBackground);
    QPalette palette = text1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    text1->setPalette(palette);
    setTextColour(text1, kDarkRed);
    text1->setCursorPosition(0);

    auto *label3 = new WebSiteLabel(QStringLiteral("Label3"), m_siteAddress,
                                    namedFont(QStringLiteral("Verdana"), 14.25, true), this);
    connect(label3, &WebSiteLabel::clicked, this, &frmcontact::Label3_Click);

    auto *layout = new QVBoxLayout;
    layout->addWidget(welcome);
    layout->addWidget(text1);
    layout->addWidget(makeLabel(QStringLiteral("lblPostComments"),
                                QStringLiteral("You can also post your comments at:-"),
                                namedFont(QStringLiteral("Verdana"), 9.75, true), kNavy, this));
    layout->addWidget(label3);
    layout->addStretch();
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    finishLayout(layout);
}

void frmcontact::Label3_Click()
{
    openWebSite(m_siteAddress);
    close();
}
