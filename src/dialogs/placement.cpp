// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace dialogs {

namespace {

class CentreOnShow : public QObject
{
public:
    CentreOnShow(QWidget *window, const QWidget *owner)
        : QObject(window)
        , m_owner(owner)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            QRect frame = window->frameGeometry();
            frame.moveCenter(area(window).center());
            window->move(frame.topLeft());
        }
        return false;
    }

private:
    QRect area(const QWidget *window) const
    {
        if (m_owner && m_owner->isVisible())
            return m_owner->frameGeometry();
        QScreen *screen = nullptr;
        if (m_owner)
            screen = m_owner->screen();
        else if (const QWidget *active = QApplication::activeWindow(); active && active != window)
            screen = active->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    QPointer<const QWidget> m_owner;
};

} // namespace

void centreWhenShown(QWidget *window, const QWidget *owner)
{
    new CentreOnShow(window, owner);
}

} // namespace dialogs
