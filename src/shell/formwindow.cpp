// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/formwindow.h"

#include "shell/frameextents.h"
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <stdexcept>

namespace nivra {

FormWindow::FormWindow(QWidget *parent)
    : QMainWindow(parent)
{
    const QRect frame = frameGeometry();
    m_left = pixelsToTwipsX(frame.x());
    m_top = pixelsToTwipsY(frame.y());
    m_width = pixelsToTwipsX(frame.width());
    m_height = pixelsToTwipsY(frame.height());
}

QMargins FormWindow::frameMargins() const
{
    if (const QWindow *w = windowHandle()) {
        const QMargins known = w->frameMargins();
        if (!known.isNull())
            return known;
    }
    // Not framed yet: the frame the window manager said it will put on.
    return m_predictedMargins;
}

// The stored twips value wins while it still names the pixel the window is
// at. pos() is the frame's corner for a top-level window, and unlike
// frameGeometry() it does not shift while a hidden window's frame is guessed.
double FormWindow::Left() const
{
    const int px = pos().x();
    return twipsToPixelsX(m_left) == px ? m_left : pixelsToTwipsX(px);
}

double FormWindow::Top() const
{
    const int px = pos().y();
    return twipsToPixelsY(m_top) == px ? m_top : pixelsToTwipsY(px);
}

double FormWindow::Width() const
{
    const int px = frameGeometry().width();
    return twipsToPixelsX(m_width) == px ? m_width : pixelsToTwipsX(px);
}

double FormWindow::Height() const
{
    const int px = frameGeometry().height();
    return twipsToPixelsY(m_height) == px ? m_height : pixelsToTwipsY(px);
}

void FormWindow::SetLeft(double twips)
{
    m_left = twips;
    move(twipsToPixelsX(twips), pos().y());
}

void FormWindow::SetTop(double twips)
{
    m_top = twips;
    move(pos().x(), twipsToPixelsY(twips));
}

void FormWindow::SetWidth(double twips)
{
    m_width = twips;
    applySize();
}

void FormWindow::SetHeight(double twips)
{
    m_height = twips;
    applySize();
}

void FormWindow::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    move(twipsToPixelsX(left), twipsToPixelsY(top));
    applySize();
}

void FormWindow::applySize()
{
    // A window manager may bring a minimised window up to resize it; its
    // size is fitted once it is restored instead.
    if (windowState() & Qt::WindowMinimized) {
        m_sizePending = true;
        return;
    }
    m_sizePending = false;
    const QMargins m = frameMargins();
    m_fittedMargins = m;
    const QSize outer = twipsToPixels(m_width, m_height);
    const QSize client(qMax(1, outer.width() - m.left() - m.right()),
                       qMax(1, outer.height() - m.top() - m.bottom()));
    // Resizing drops a minimised or maximised state; the stored state wins.
    const Qt::WindowStates state = windowState();
    setFixedSize(client);
    if (windowState() != state)
        setWindowState(state);
}

void FormWindow::askFrameAhead()
{
    if (m_framePredicted || m_frameRequest)
        return;
    // The native window, so that the window manager can be asked about it.
    winId();
    if (windowHandle() && windowHandle()->frameMargins().isNull())
        m_frameRequest = std::make_unique<FrameExtentsRequest>(windowHandle());
}

void FormWindow::fitBeforeShowing()
{
    if (m_framePredicted)
        return;
    askFrameAhead();
    m_framePredicted = true;
    if (m_frameRequest && windowHandle() && windowHandle()->frameMargins().isNull()) {
        m_predictedMargins = m_frameRequest->margins();
        m_placeInFrame = !m_predictedMargins.isNull();
    }
    m_frameRequest.reset();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        applySize();
}

void FormWindow::showEvent(QShowEvent *event)
{
    // The frame is known only once the window system has made the window;
    // the outer size the program asked for is kept by fitting the client.
    // Before the first showing the window manager is asked what frame it
    // will put on, so that the window is mapped at its final size and place
    // and not resized (and painted again) when the frame comes.
    QMainWindow::showEvent(event);
    fitBeforeShowing();
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        applySize();
        // The frame's corner goes where the program put the window: the
        // window manager is told the place is the frame's.
        if (m_placeInFrame && windowHandle())
            windowHandle()->setFramePosition(pos());
    }
    m_placeInFrame = false;
}

// A window manager frames a window some time after it is shown; the move
// that comes with the frame is the first moment its size is known, and the
// client is fitted again so that the outer size stays the one asked for.
void FormWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && frameMargins() != m_fittedMargins)
        applySize();
}

void FormWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_sizePending && !(windowState() & Qt::WindowMinimized))
        applySize();
}

int FormWindow::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return Minimized;
    if (s & Qt::WindowMaximized)
        return Maximized;
    return Normal;
}

void FormWindow::SetWindowState(int state)
{
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    switch (state) {
    case Normal: break;
    case Minimized: s |= Qt::WindowMinimized; break;
    case Maximized: s |= Qt::WindowMaximized; break;
    default: throw std::invalid_argument("window state out of range");
    }
    setWindowState(s);
}

void FormWindow::ensureOnScreen()
{
    const QRect frame = frameGeometry();
    // The strip the user grabs to move the window; a window is reachable
    // while some of it shows on a screen.
    const QRect titleStrip(frame.x(), frame.y(), frame.width(), qMin(frame.height(), 24));
    const auto screens = QGuiApplication::screens();
    for (const QScreen *s : screens) {
        const QRect overlap = s->availableGeometry().intersected(titleStrip);
        if (overlap.width() >= qMin(40, frame.width()) && overlap.height() > 0)
            return;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect avail = primary->availableGeometry();
    const int x = qBound(avail.left(), frame.x(), qMax(avail.left(), avail.right() + 1 - frame.width()));
    const int y = qBound(avail.top(), frame.y(), qMax(avail.top(), avail.bottom() + 1 - frame.height()));
    if (x != frame.x())
        SetLeft(pixelsToTwipsX(x));
    if (y != frame.y())
        SetTop(pixelsToTwipsY(y));
}

} // namespace nivra
