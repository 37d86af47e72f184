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

xcb_atom_t atomNamed(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager names `wanted` among what it supports.
bool managerSupports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = atomNamed(c, "_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < n; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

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

QMargins predictedFrameMargins(QWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return {};
    xcb_connection_t *c = x11->connection();
    const xcb_window_t win = xcb_window_t(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return {};
    const xcb_window_t root = screen->root;
    const xcb_atom_t request = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !managerSupports(c, root, request))
        return {};
    QMargins margins;
    if (readExtents(c, win, extents, &margins))
        return margins;

    // The manager answers by setting the property on the window.
    xcb_client_message_event_t ask;
    std::memset(&ask, 0, sizeof ask);
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = win;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 50) {
        if (readExtents(c, win, extents, &margins))
            return margins;
        QThread::usleep(250);
    }
    return {};
}

} // namespace nivra
