// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private X desktop: Xvfb on a free display with openbox on it, so that
// windows are framed and focused as on a user's desktop.

#include "launcher.h"

#include <memory>
#include <string>

namespace screenbench {

class Desktop
{
public:
    // Starts both and returns once the window manager runs; logs go to
    // `logFolder`. Both are stopped when this goes.
    explicit Desktop(const std::string &logFolder);
    ~Desktop();
    const std::string &display() const { return m_display; }

private:
    std::string m_display;
    PrivateHome m_home;
    std::unique_ptr<Process> m_server;
    std::unique_ptr<Process> m_windowManager;
};

} // namespace screenbench
