// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frameextents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace nivra {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

bool readExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents, QMargins *out)
{
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return false;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    // left, right, top, bottom
    *out = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t win = xcb_window_t(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    const xcb_window_t root = screen->root;
    // One round trip for the three names together.
    const char *const names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[3];
    for (int i = 0; i < 3; ++i) {
        const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    if (atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE || atoms[2] == XCB_ATOM_NONE)
        return;
    m_connection = c;
    m_window = win;
    m_extentsAtom = atoms[1];
    m_requestAtom = atoms[0];
    // Whether the manager knows the request at all is read with its answer:
    // one that does not simply ignores it.
    m_supportedCookie = xcb_get_property(c, 0, root, atoms[2], XCB_ATOM_ATOM, 0, 4096).sequence;
    m_supportedPending = true;

    // The manager answers by setting the property on the window.
    xcb_client_message_event_t ask;
    std::memset(&ask, 0, sizeof ask);
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = win;
    ask.type = atoms[0];
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    m_asked.start();
}

FrameExtentsRequest::~FrameExtentsRequest()
{
    // A reply never read would stay queued in the connection.
    if (m_supportedPending)
        xcb_discard_reply(static_cast<xcb_connection_t *>(m_connection), m_supportedCookie);
}

bool FrameExtentsRequest::managerKnowsRequest()
{
    if (!m_supportedPending)
        return m_supported;
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    xcb_get_property_cookie_t cookie;
    cookie.sequence = m_supportedCookie;
    m_supportedPending = false;
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr));
    m_supported = false;
    if (!r || r->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < n; ++i) {
        if (atoms[i] == m_requestAtom)
            m_supported = true;
    }
    return m_supported;
}

bool FrameExtentsRequest::readAnswer()
{
    if (!m_answered)
        m_answered = readExtents(static_cast<xcb_connection_t *>(m_connection), m_window, m_extentsAtom, &m_margins);
    return m_answered;
}

QMargins FrameExtentsRequest::margins()
{
    if (!m_connection || !managerKnowsRequest())
        return {};
    while (!readAnswer() && m_asked.isValid() && m_asked.elapsed() < 50)
        QThread::usleep(250);
    return m_answered ? m_margins : QMargins();
}

} // namespace nivra
