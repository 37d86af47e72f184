// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmaboutauthor.h"

#include "dialogs/appearance.h"
#include "dialogs/bookpicture.h"
#include "dialogs/productinfo.h"
#include "dialogs/units.h"
#include "shell/twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogs;

namespace {
constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kNavy = 0x00800000;
constexpr quint32 kDarkRed = 0x00000080;
} // namespace

frmaboutauthor::frmaboutauthor(const QWidget *owner)
    : InformationWindow(QStringLiteral("frmaboutauthor"), QStringLiteral("About Author"), 6870,
                        3375, kCloseAfterMs, owner)
{
    const QFont roleFont = namedFont(QStringLiteral("Trebuchet MS"), 12.75, true);
    const QFont nameFont = namedFont(QStringLiteral("Monotype Corsiva"), 20.25, true, true);

    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    const QSize pictureSize = nivra::twipsToPixels(1875, 2010);
    image1->setFixedSize(pictureSize);
    image1->setPixmap(bookPicture(pictureSize, devicePixelRatioF()));

    auto *authorColumn = new QVBoxLayout;
    authorColumn->addWidget(image1);
    authorColumn->addWidget(makeLabel(QStringLiteral("lblAuthor"), QStringLiteral("Author"),
                                      roleFont, kBlack, this),
                            0, Qt::AlignHCenter);
    authorColumn->addWidget(makeLabel(QStringLiteral("lblAuthorName"), product::authorName(),
                                      roleFont, kDarkRed, this),
                            0, Qt::AlignHCenter);
    authorColumn->addStretch();

    auto *creditsFrame = new QFrame(this);
    creditsFrame->setObjectName(QStringLiteral("fraCredits"));
    creditsFrame->setFrameShape(QFrame::Box);
    creditsFrame->setFrameShadow(QFrame::Sunken);
    auto *credits = new QVBoxLayout(creditsFrame);
    credits->setSpacing(0);
    int index = 1;
    for (const Credit &credit : product::credits()) {
        const QString number = QString::number(index++);
        credits->addWidget(makeLabel(QStringLiteral("lblRole") + number, credit.role, roleFont,
                                     kBlack, creditsFrame));
        credits->addWidget(makeLabel(QStringLiteral("lblName") + number, credit.name, nameFont,
                                     kNavy, creditsFrame));
    }

    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(creditsFrame, 1);
    rightColumn->addWidget(okButton(), 0, Qt::AlignRight);

    auto *layout = new QHBoxLayout;
    layout->addLayout(authorColumn);
    layout->addLayout(rightColumn, 1);
    finishLayout(layout);
}
