// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/informationwindow.h"

#include "dialogs/appearance.h"
#include "dialogs/bookpicture.h"
#include "dialogs/placement.h"
#include "dialogs/units.h"
#include "shell/twips.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>

using namespace dialogs;

namespace {
constexpr int kMarginTwips = 120;
constexpr int kOkWidthTwips = 855;
constexpr int kOkHeightTwips = 375;
} // namespace

InformationWindow::InformationWindow(const QString &objectName, const QString &caption,
                                     int widthTwips, int heightTwips, int closeAfterMs,
                                     const QWidget *owner)
    : m_widthTwips(widthTwips)
    , m_heightTwips(heightTwips)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setBackground(this, kDialogBackground);
    setWindowIcon(dialogWindowIcon());
    centreWhenShown(this, owner);

    // Default button: Enter closes the window from whatever control has the
    // focus; Escape does so through QDialog's own cancel handling.
    m_cmdok = makeButton(QStringLiteral("cmdok"), QStringLiteral("OK"), this);
    m_cmdok->setFixedSize(nivra::twipsToPixels(kOkWidthTwips, kOkHeightTwips));
    m_cmdok->setDefault(true);
    connect(m_cmdok, &QPushButton::clicked, this, &InformationWindow::cmdok_Click);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(closeAfterMs);
    connect(m_timer1, &QTimer::timeout, this, &InformationWindow::Timer1_Timer);
    m_timer1->start();
}

void InformationWindow::finishLayout(QBoxLayout *layout)
{
    const int margin = nivra::twipsToPixelsX(kMarginTwips);
    layout->setContentsMargins(margin, margin, margin, margin);
    setLayout(layout);
    m_cmdok->setFocus();
    const QSize planned = nivra::twipsToPixels(m_widthTwips, m_heightTwips);
    const int width = qMax(planned.width(), layout->minimumSize().width());
    // Wrapped labels need the height their width gives them, which the plain
    // minimum size does not tell.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->minimumSize().height();
    setFixedSize(width, qMax(planned.height(), needed));
}

void InformationWindow::cmdok_Click()
{
    close();
}

void InformationWindow::Timer1_Timer()
{
    close();
}
