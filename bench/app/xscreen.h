// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a user sees of a program on an X display, timed from outside it: the
// map of its windows, the damage (drawing) on one of them, and key presses
// and clicks sent through XTEST.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace screenbench {

// Thrown out of every wait once SIGINT or SIGTERM arrived, so that the
// destructors on the way out stop the programs and the X server.
struct Interrupted {};
void installInterruptHandler();
void throwIfInterrupted();

// A damage rectangle at most this wide and high is a text caret blinking
// (a Qt line edit's caret damages about 8 x 18 pixels), not new content.
inline constexpr int kCaretWidth = 12;
inline constexpr int kCaretHeight = 30;

class ScreenWatch
{
public:
    // Connects to `display` and from now on notes every top-level window
    // created on it.
    explicit ScreenWatch(const std::string &display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    Display *display() const { return m_dpy; }

    // Reads events until `until` (nowMs() time) or until `done` holds,
    // checked after every batch of events.
    void pump(double until, const std::function<bool()> &done = {});
    // Called at every wake-up of every wait (at least every 5 ms), for work
    // due at a set time whatever is being waited for.
    void setTick(std::function<void()> tick) { m_tick = std::move(tick); }

    // Waits until a window whose WM_NAME or _NET_WM_NAME contains `title` is
    // mapped (or takes that title while mapped), or until `deadline` or
    // `gaveUp()`. That window becomes the target whose damage is noted.
    // Returns the map time, or -1.
    double waitForWindow(const std::string &title, double deadline, const std::function<bool()> &gaveUp);
    Window target() const { return m_target; }
    // Forgets the target and the damage noted so far.
    void dropTarget();

    // Times of the damage on the target since the last clearDamage(),
    // caret blinks left out.
    const std::vector<double> &damage() const { return m_damage; }
    void clearDamage() { m_damage.clear(); }

    // Reads events until `quiet` ms passed without damage on the target,
    // counted from the later of `from` and the last damage, or until
    // `deadline`. While no damage came, waits at least `firstWithin` ms
    // after `from` for some (a program that draws only after a pause).
    // Returns the time of the last damage after `from`, -1 when none came.
    double waitQuiet(double from, double quiet, double deadline, double firstWithin = 0);

    // Where the target's text caret last blinked (window coordinates), and
    // when; at < 0 when it has not blinked since the target was found.
    struct Caret {
        int x = -1, y = -1;
        double at = -1;
    };
    Caret lastCaret() const { return m_caret; }

    // Whether the keyboard focus is on the target or a window inside it.
    bool targetHasFocus();
    // A left click at window coordinates of the target.
    void click(int x, int y);
    // Presses and releases `key`, with Control held when `control`.
    void pressKey(KeySym key, bool control = false);
    // Presses and releases `key` `times` times in a row, sent at once.
    void tapKey(KeySym key, int times);
    // Types one character (with Shift where the keyboard needs it) and
    // returns the time the press was sent to the server; -1 when no key of
    // the keyboard gives it.
    double typeCharacter(char c);

private:
    struct Tracked {
        Damage damage = 0;
        bool mapped = false;
    };
    void track(Window w);
    void handle(const XEvent &ev, double t);
    bool titleMatches(Window w) const;
    void fakeKey(KeyCode code, bool press);

    Display *m_dpy = nullptr;
    Window m_root = 0;
    int m_damageEvent = 0;
    Atom m_wmName = 0, m_netWmName = 0, m_utf8 = 0;
    std::map<Window, Tracked> m_windows;
    std::function<void()> m_tick;
    std::string m_wanted; // the title waitForWindow looks for
    Window m_target = 0;
    double m_targetMapped = -1;
    std::vector<double> m_damage;
    Caret m_caret;
};

} // namespace screenbench
