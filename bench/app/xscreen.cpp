// SPDX-License-Identifier: GPL-3.0-or-later
#include "xscreen.h"

#include "../benchclock.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace screenbench {

namespace {

volatile sig_atomic_t g_interrupted = 0;

void onInterrupt(int) { g_interrupted = 1; }

// Windows vanish at any time (a program ends between an event and the
// request that follows it); such errors are expected and carry no news.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

bool isCaret(const XRectangle &r) { return r.width <= kCaretWidth && r.height <= kCaretHeight; }

} // namespace

void installInterruptHandler()
{
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

void throwIfInterrupted()
{
    if (g_interrupted)
        throw Interrupted{};
}

ScreenWatch::ScreenWatch(const std::string &display)
{
    m_dpy = XOpenDisplay(display.c_str());
    if (!m_dpy)
        throw std::runtime_error("cannot open display " + display);
    XSetErrorHandler(ignoreErrors);
    int damageError = 0, ev = 0, er = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(m_dpy, &m_damageEvent, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(m_dpy, &ev, &er, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    m_root = DefaultRootWindow(m_dpy);
    m_wmName = XInternAtom(m_dpy, "WM_NAME", False);
    m_netWmName = XInternAtom(m_dpy, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
    // Every window made a child of the root (each program's top-level
    // window, and the frame the window manager puts around it) is reported.
    XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
    XSync(m_dpy, False);
}

ScreenWatch::~ScreenWatch()
{
    for (const auto &[w, tracked] : m_windows)
        XDamageDestroy(m_dpy, tracked.damage);
    XCloseDisplay(m_dpy);
}

// Watched from its creation on, before it can be mapped: its map, its
// title, and its damage as raw rectangles (one event per drawn area).
void ScreenWatch::track(Window w)
{
    if (m_windows.count(w))
        return;
    XSelectInput(m_dpy, w, StructureNotifyMask | PropertyChangeMask);
    Tracked &t = m_windows[w];
    t.damage = XDamageCreate(m_dpy, w, XDamageReportRawRectangles);
    XWindowAttributes a;
    // Mapped between its creation and the selection above: counted as
    // mapped now, as its MapNotify went by unseen.
    t.mapped = XGetWindowAttributes(m_dpy, w, &a) && a.map_state != IsUnmapped;
}

bool ScreenWatch::titleMatches(Window w) const
{
    bool found = false;
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(m_dpy, w, m_netWmName, 0, 4096, False, m_utf8, &type, &format, &n, &after, &data) == Success
        && data) {
        found = std::strstr(reinterpret_cast<char *>(data), m_wanted.c_str()) != nullptr;
        XFree(data);
    }
    char *name = nullptr;
    if (!found && XFetchName(m_dpy, w, &name) && name) {
        found = std::strstr(name, m_wanted.c_str()) != nullptr;
        XFree(name);
    }
    return found;
}

void ScreenWatch::handle(const XEvent &ev, double t)
{
    if (ev.type == CreateNotify) {
        const XCreateWindowEvent &c = ev.xcreatewindow;
        if (c.parent == m_root && !c.override_redirect)
            track(c.window);
    } else if (ev.type == DestroyNotify) {
        m_windows.erase(ev.xdestroywindow.window); // its damage object went with it
        if (ev.xdestroywindow.window == m_target)
            m_target = 0;
    } else if (ev.type == MapNotify) {
        // A reparenting window manager maps its frame (reported on the
        // root) and the client window inside it (reported on the client,
        // which is watched itself): the client is what carries the title.
        auto it = m_windows.find(ev.xmap.window);
        if (it == m_windows.end())
            return;
        const bool wasMapped = it->second.mapped;
        it->second.mapped = true;
        if (!wasMapped && !m_target && !m_wanted.empty() && titleMatches(ev.xmap.window)) {
            m_target = ev.xmap.window;
            m_targetMapped = t;
        }
    } else if (ev.type == UnmapNotify) {
        auto it = m_windows.find(ev.xunmap.window);
        if (it != m_windows.end())
            it->second.mapped = false;
    } else if (ev.type == PropertyNotify) {
        // Mapped first, titled later: found when the title came.
        const XPropertyEvent &p = ev.xproperty;
        auto it = m_windows.find(p.window);
        if (!m_target && !m_wanted.empty() && (p.atom == m_wmName || p.atom == m_netWmName) && it != m_windows.end()
            && it->second.mapped && titleMatches(p.window)) {
            m_target = p.window;
            m_targetMapped = t;
        }
    } else if (ev.type == m_damageEvent + XDamageNotify) {
        const auto &d = reinterpret_cast<const XDamageNotifyEvent &>(ev);
        if (!m_target || d.drawable != m_target)
            return;
        if (isCaret(d.area))
            m_caret = {d.area.x, d.area.y, t};
        else
            m_damage.push_back(t);
    }
}

void ScreenWatch::pump(double until, const std::function<bool()> &done)
{
    pollfd pfd{ConnectionNumber(m_dpy), POLLIN, 0};
    for (;;) {
        while (XPending(m_dpy)) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            handle(ev, nowMs());
        }
        throwIfInterrupted();
        if (m_tick)
            m_tick();
        if (done && done())
            return;
        const double left = until - nowMs();
        if (left <= 0)
            return;
        // Woken by the next event, or at `until`; at least every 5 ms so
        // that a `done` that depends on time alone is seen on time.
        const double wait = std::min(left, 5.0);
        timespec ts{time_t(wait / 1000), long(std::fmod(wait, 1000.0) * 1e6)};
        ppoll(&pfd, 1, &ts, nullptr);
    }
}

double ScreenWatch::waitForWindow(const std::string &title, double deadline, const std::function<bool()> &gaveUp)
{
    dropTarget();
    m_wanted = title;
    pump(deadline, [&] { return m_target != 0 || (gaveUp && gaveUp()); });
    m_wanted.clear();
    return m_target ? m_targetMapped : -1;
}

void ScreenWatch::dropTarget()
{
    m_target = 0;
    m_targetMapped = -1;
    m_damage.clear();
    m_caret = {};
}

double ScreenWatch::waitQuiet(double from, double quiet, double deadline, double firstWithin)
{
    auto lastAfterFrom = [&] {
        return !m_damage.empty() && m_damage.back() >= from ? m_damage.back() : -1.0;
    };
    pump(deadline, [&] {
        const double now = nowMs(), last = lastAfterFrom();
        return now - std::max(from, last) >= quiet && (last >= 0 || now - from >= firstWithin);
    });
    return lastAfterFrom();
}

bool ScreenWatch::targetHasFocus()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_dpy, &focus, &revert);
    // Walks up from the focused window: Qt may focus a window inside the
    // top-level one.
    while (focus && focus != PointerRoot && focus != m_root) {
        if (focus == m_target)
            return true;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(m_dpy, focus, &root, &parent, &children, &n))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

void ScreenWatch::click(int x, int y)
{
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(m_dpy, m_target, m_root, x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(m_dpy, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
    XFlush(m_dpy);
}

void ScreenWatch::fakeKey(KeyCode code, bool press) { XTestFakeKeyEvent(m_dpy, code, press ? True : False, CurrentTime); }

void ScreenWatch::pressKey(KeySym key, bool control)
{
    const KeyCode ctrl = XKeysymToKeycode(m_dpy, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(m_dpy, key);
    if (control)
        fakeKey(ctrl, true);
    fakeKey(code, true);
    fakeKey(code, false);
    if (control)
        fakeKey(ctrl, false);
    XFlush(m_dpy);
}

void ScreenWatch::tapKey(KeySym key, int times)
{
    const KeyCode code = XKeysymToKeycode(m_dpy, key);
    for (int i = 0; i < times; ++i) {
        fakeKey(code, true);
        fakeKey(code, false);
    }
    XFlush(m_dpy);
}

double ScreenWatch::typeCharacter(char c)
{
    KeySym sym = NoSymbol;
    switch (c) {
    case ' ': sym = XK_space; break;
    case '\'': sym = XK_apostrophe; break;
    case '-': sym = XK_minus; break;
    case '.': sym = XK_period; break;
    default: sym = KeySym(static_cast<unsigned char>(c)); // Latin-1 keysyms are the character codes
    }
    const KeyCode code = XKeysymToKeycode(m_dpy, sym);
    if (!code)
        return -1;
    // The key's first level gives another symbol (an upper-case letter's
    // key gives the lower-case one): Shift is held for it.
    const bool shift = XkbKeycodeToKeysym(m_dpy, code, 0, 0) != sym;
    const KeyCode shiftCode = XKeysymToKeycode(m_dpy, XK_Shift_L);
    if (shift) {
        fakeKey(shiftCode, true);
        XSync(m_dpy, False);
    }
    fakeKey(code, true);
    XFlush(m_dpy);
    const double pressed = nowMs(); // the press is on its way to the server now
    fakeKey(code, false);
    if (shift)
        fakeKey(shiftCode, false);
    XFlush(m_dpy);
    return pressed;
}

} // namespace screenbench
