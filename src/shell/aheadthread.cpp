// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aheadthread.h"

#include <QDBusConnection>

namespace nivra {

AheadThread::AheadThread(std::function<void()> work)
    : m_thread(std::move(work))
{
}

AheadThread::~AheadThread()
{
    if (m_thread.joinable())
        m_thread.join();
}

void connectSessionBus()
{
    QDBusConnection::sessionBus();
}

} // namespace nivra
