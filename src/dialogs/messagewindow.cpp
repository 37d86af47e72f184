// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/messagewindow.h"

#include "dialogs/appearance.h"
#include "dialogs/bookpicture.h"
#include "dialogs/units.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int kClientWidth = 4200;
constexpr int kClientHeight = 1500;
constexpr int kIconPlace[] = {120, 120, 480, 480};
constexpr int kTextLeft = 840, kTextTop = 120, kTextWidth = 3255, kTextHeight = 705;
constexpr int kButtonTop = 960, kButtonWidth = 855, kButtonHeight = 375;
constexpr quint32 kTextColour = 0x00000040;
} // namespace

using namespace dialogs;

MessageWindow::MessageWindow()
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Message"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setBackground(this, kDialogBackground);
    setWindowIcon(dialogWindowIcon());

    m_lblMessage = makeLabel(QStringLiteral("lblMessage"), QStringLiteral("Label1"),
                             namedFont(QStringLiteral("Comic Sans MS"), 12), kTextColour, this);
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblMessage->setGeometry(nivra::twipsRect(kTextLeft, kTextTop, kTextWidth, kTextHeight));

    m_imgQuestion = makeIcon(QStringLiteral("imgQuestion"), QStyle::SP_MessageBoxQuestion);
    m_imgInfo = makeIcon(QStringLiteral("imgInfo"), QStyle::SP_MessageBoxInformation);
    m_imgCritical = makeIcon(QStringLiteral("imgCritical"), QStyle::SP_MessageBoxCritical);

    m_cmdyes = makeButton(QStringLiteral("cmdyes"), QStringLiteral("Yes"), this);
    m_cmdok = makeButton(QStringLiteral("cmdok"), QStringLiteral("OK"), this);
    m_cmdno = makeButton(QStringLiteral("cmdno"), QStringLiteral("No"), this);
    m_cmdyes->setGeometry(nivra::twipsRect(1080, kButtonTop, kButtonWidth, kButtonHeight));
    m_cmdok->setGeometry(nivra::twipsRect(1680, kButtonTop, kButtonWidth, kButtonHeight));
    m_cmdno->setGeometry(nivra::twipsRect(2280, kButtonTop, kButtonWidth, kButtonHeight));
    // Tab order No, OK, Yes: the first visible one takes the focus, so a
    // question starts on No and Enter at once is the cautious answer.
    setTabOrder(m_cmdno, m_cmdok);
    setTabOrder(m_cmdok, m_cmdyes);
    connect(m_cmdyes, &QPushButton::clicked, this, &MessageWindow::cmdyes_Click);
    connect(m_cmdno, &QPushButton::clicked, this, &MessageWindow::cmdno_Click);
    connect(m_cmdok, &QPushButton::clicked, this, &MessageWindow::cmdok_Click);

    setFixedSize(nivra::twipsToPixels(kClientWidth, kClientHeight));
}

QLabel *MessageWindow::makeIcon(const QString &objectName, int standardPixmap)
{
    auto *icon = new QLabel(this);
    icon->setObjectName(objectName);
    const QRect place = nivra::twipsRect(kIconPlace[0], kIconPlace[1], kIconPlace[2], kIconPlace[3]);
    icon->setGeometry(place);
    icon->setPixmap(style()->standardIcon(QStyle::StandardPixmap(standardPixmap), nullptr, this)
                        .pixmap(place.size()));
    icon->hide();
    return icon;
}

void MessageWindow::showStyle(int boxStyle, const QString &text, const QString &title)
{
    QLabel *icon = nullptr;
    switch (boxStyle) {
    case 1: icon = m_imgQuestion; break;
    case 2: icon = m_imgInfo; break;
    case 3: icon = m_imgCritical; break;
    default:
        m_cmdno->setFocus();
        return;
    }
    setWindowTitle(title);
    m_lblMessage->setText(text);
    for (QLabel *img : {m_imgQuestion, m_imgInfo, m_imgCritical})
        img->setVisible(img == icon);
    const bool question = boxStyle == 1;
    m_cmdyes->setVisible(question);
    m_cmdno->setVisible(question);
    m_cmdok->setVisible(!question);
    fitMessageText();
    (question ? m_cmdno : m_cmdok)->setFocus();
}

// A long message would otherwise run down over the buttons: the label takes
// the height its words need and the window grows with it.
void MessageWindow::fitMessageText()
{
    const QRect planned = nivra::twipsRect(kTextLeft, kTextTop, kTextWidth, kTextHeight);
    const int needed = m_lblMessage->heightForWidth(planned.width());
    const int extra = qMax(0, needed - planned.height());
    m_lblMessage->resize(planned.width(), planned.height() + extra);
    for (QPushButton *button : {m_cmdyes, m_cmdok, m_cmdno})
        button->move(button->x(), nivra::twipsToPixelsY(kButtonTop) + extra);
    setFixedSize(nivra::twipsToPixels(kClientWidth, kClientHeight) + QSize(0, extra));
}

void MessageWindow::cmdyes_Click()
{
    m_answer = AnswerYes;
    accept();
}

void MessageWindow::cmdno_Click()
{
    m_answer = AnswerNo;
    QDialog::reject();
}

void MessageWindow::cmdok_Click()
{
    accept();
}

void MessageWindow::reject()
{
    if (m_cmdno->isVisibleTo(this))
        cmdno_Click();
    else
        QDialog::reject();
}
