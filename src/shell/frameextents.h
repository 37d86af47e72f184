// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMargins>

#include <cstdint>

class QWindow;

namespace nivra {

// The frame the window manager will put around a window, asked of it before
// the window is shown, so that the window can be given its final size at
// once instead of being resized (and painted again) when the frame comes.
//
// Asking and hearing the answer are apart: the question goes out when the
// request is made, and the program can go on with other work (drawing the
// first picture) while the window manager answers.
class FrameExtentsRequest
{
public:
    // Asks about `window`'s native window, which must exist.
    explicit FrameExtentsRequest(QWindow *window);
    ~FrameExtentsRequest();
    FrameExtentsRequest(const FrameExtentsRequest &) = delete;
    FrameExtentsRequest &operator=(const FrameExtentsRequest &) = delete;

    // The answer, waited for up to a moment after the question was asked.
    // Empty where the window system or the window manager cannot tell
    // (then the size is fitted once the frame is there).
    QMargins margins();

private:
    bool readAnswer();
    bool managerKnowsRequest();

    void *m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_extentsAtom = 0;
    std::uint32_t m_requestAtom = 0;
    // The reply naming what the manager supports, until it is read.
    unsigned int m_supportedCookie = 0;
    bool m_supportedPending = false;
    bool m_supported = false;
    bool m_answered = false;
    QMargins m_margins;
    QElapsedTimer m_asked;
};

} // namespace nivra
