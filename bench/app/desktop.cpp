// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include "xscreen.h"

#include "../benchclock.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace screenbench {

namespace {

constexpr double kStartLimitMs = 15000;

// The display number Xvfb writes to its -displayfd once it takes
// connections.
std::string readDisplayNumber(int fd, Process &server, const std::string &log)
{
    std::string text;
    const double until = nowMs() + kStartLimitMs;
    while (text.find('\n') == std::string::npos) {
        throwIfInterrupted();
        if (!server.running() || nowMs() > until)
            throw std::runtime_error("Xvfb did not start; its log: " + log + "\n" + readFile(log));
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 50) > 0) {
            char buffer[32];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0)
                text.append(buffer, size_t(n));
        }
    }
    return ":" + text.substr(0, text.find('\n'));
}

} // namespace

Desktop::Desktop(const std::string &logFolder)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    const std::string serverLog = logFolder + "/xvfb.log";
    // -displayfd: Xvfb takes the first free display and says which.
    try {
        m_server = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x900x24", "-nolisten", "tcp"},
            EnvironmentChanges{}, serverLog, fds[1]);
        close(fds[1]);
        m_display = readDisplayNumber(fds[0], *m_server, serverLog);
    } catch (...) {
        close(fds[0]);
        throw;
    }
    close(fds[0]);

    EnvironmentChanges env = m_home.environment();
    env["DISPLAY"] = m_display;
    env["XAUTHORITY"] = std::nullopt;
    const std::string wmLog = logFolder + "/openbox.log";
    m_windowManager = std::make_unique<Process>(std::vector<std::string>{"openbox"}, env, wmLog);

    // A window manager owns the WM_S0 selection once it manages the screen.
    const std::unique_ptr<Display, int (*)(Display *)> dpy(XOpenDisplay(m_display.c_str()), XCloseDisplay);
    if (!dpy)
        throw std::runtime_error("cannot open the display " + m_display + " that Xvfb started");
    const Atom wmSelection = XInternAtom(dpy.get(), "WM_S0", False);
    const double until = nowMs() + kStartLimitMs;
    while (XGetSelectionOwner(dpy.get(), wmSelection) == None) {
        throwIfInterrupted();
        if (!m_windowManager->running() || nowMs() > until)
            throw std::runtime_error("openbox did not start; its log: " + wmLog + "\n" + readFile(wmLog));
        usleep(20000);
    }
}

Desktop::~Desktop()
{
    // The window manager first, so that it does not see its display vanish.
    m_windowManager.reset();
    m_server.reset();
}

} // namespace screenbench
