// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/itemstore.h"

namespace nivra {

// Selection rules of the mouse and the keyboard per mode, and the scrolling
// steps. Works on the item store only, so every rule can be checked without
// a window; each call that changes something ends with a list redraw.
class ListNavigator {
public:
    explicit ListNavigator(ListItemStore& store)
        : store_(store)
    {
    }

    // --- mouse ---
    // A press on item i (left or middle button).
    void Press(int item, bool shift, bool ctrl, bool inTickZone);
    // The pointer moved onto another item while the button is held.
    void DragTo(int item, bool ctrl, bool inTickZone);

    // --- keyboard ---
    // Handles the navigation keys; returns false for every other key.
    bool Key(int keyCode, bool shift, bool ctrl);
    // Caret position when Shift went down: the fixed end of Shift ranges.
    int ShiftAnchor() const { return shiftAnchor_; }
    void SetShiftAnchor(int index) { shiftAnchor_ = index; }

    // --- scrolling; each returns whether the view moved ---
    bool LineDown();
    bool LineUp();
    bool PageDown();
    bool PageUp();
    // One auto-repeat step of `step` items, kept inside the list.
    bool RepeatStep(int step);
    void ShowFirstPage();
    void ShowLastPage();
    // Scrolls just enough to bring the item into view.
    void EnsureVisible(int index);

private:
    void KeySingle(int keyCode);
    void KeyCheckBox(int keyCode);
    void KeySimple(int keyCode);
    void KeyExtended(int keyCode, bool shift, bool ctrl);
    // Target item of a move key, or -1 when the key does not move.
    int MoveTarget(int keyCode, int from);
    void MoveCaret(int index);
    void SelectRange(int from, int to, bool keepOthers);

    ListItemStore& store_;
    int shiftAnchor_ = 0;
};

} // namespace nivra
