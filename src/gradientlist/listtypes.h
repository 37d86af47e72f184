// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

namespace nivra {

// Values as stored in a form's property set, so they can be compared with
// saved numbers directly.
enum class MultiSelectMode : int { None = 0, Simple = 1, Extended = 2 };
enum class ListStyle : int { Standard = 0, CheckBox = 1 };

// Where the pointer is, as the mouse handling needs it.
enum class HitArea : int { None = 0, Items = 1, UpButton = 2, DownButton = 3, Track = 4, Thumb = 5 };

// What the held mouse button is doing; 0 means no button is held.
enum class PressMode : int {
    None = 0,
    Items = 1,
    TrackAbove = 2,
    TrackBelow = 3,
    DownButton = 4,
    UpButton = 5,
    Thumb = 6,
};

// Key codes the container sees in KeyDown / KeyUp (the classic virtual-key
// numbers the dictionary windows compare against).
namespace KeyCode {
constexpr int Back = 8, Tab = 9, Return = 13, ShiftKey = 16, ControlKey = 17, Menu = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
}

// Bits of the Shift argument of key and mouse events.
namespace ShiftBits {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

// Button argument of the mouse events.
namespace MouseButtonBits {
constexpr int Left = 1, Right = 2, Middle = 4;
}

// Rounds halves to the even neighbour, the rounding every layout and
// gradient formula of this control was tuned with.
inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace nivra
