// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <thread>

namespace nivra {

// Work that the start of the program would otherwise wait for, done on a
// thread of its own while the start goes on. The thread is joined when this
// ends, so the work never outlives what it touches.
class AheadThread
{
public:
    explicit AheadThread(std::function<void()> work);
    ~AheadThread();
    AheadThread(const AheadThread &) = delete;
    AheadThread &operator=(const AheadThread &) = delete;

private:
    std::thread m_thread;
};

// Connects to the desktop's session bus. The first window's widgets reach
// for that bus (for screen readers, and for a desktop-wide menu bar) and
// wait for it: connecting takes round trips to the bus, and where there is
// no bus, looking for one can start a helper program. A connection made
// ahead is the one those later uses share. Needs the application object.
void connectSessionBus();

} // namespace nivra
