// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listnavigator.h"

#include <algorithm>

namespace nivra {

// ---------------------------------------------------------------- mouse

void ListNavigator::Press(int item, bool shift, bool ctrl, bool inTickZone)
{
    if (item < 0 || item >= store_.ListCount())
        return;
    if (store_.Style() == ListStyle::CheckBox) {
        MoveCaret(item);
        if (inTickZone)
            store_.SetFlag(item, !store_.Selected(item));
    } else if (store_.MultiSelect() == MultiSelectMode::None) {
        store_.SelectOnly(item);
    } else if (store_.MultiSelect() == MultiSelectMode::Simple) {
        MoveCaret(item);
        store_.SetFlag(item, !store_.Selected(item));
    } else {
        MoveCaret(item);
        if (!shift && !ctrl)
            store_.ClearAllFlags();
        if (shift) {
            SelectRange(shiftAnchor_, item, true);
        } else if (ctrl) {
            store_.SetFlag(item, !store_.Selected(item));
        } else {
            store_.SetFlag(item, true);
        }
    }
    // A plain click is where the next Shift range starts.
    if (!shift)
        shiftAnchor_ = item;
    store_.ListRedraw();
}

void ListNavigator::DragTo(int item, bool ctrl, bool inTickZone)
{
    if (item < 0 || item >= store_.ListCount())
        return;
    if (store_.Style() == ListStyle::CheckBox) {
        MoveCaret(item);
        if (inTickZone)
            store_.SetFlag(item, !store_.Selected(item));
    } else if (store_.MultiSelect() == MultiSelectMode::None) {
        store_.SelectOnly(item);
    } else if (store_.MultiSelect() == MultiSelectMode::Simple) {
        MoveCaret(item);
        store_.SetFlag(item, !store_.Selected(item));
    } else {
        // Dragging stretches one range from the pressed item, as Shift does.
        MoveCaret(item);
        SelectRange(shiftAnchor_, item, ctrl);
    }
    store_.ListRedraw();
}

// ------------------------------------------------------------- keyboard

bool ListNavigator::Key(int keyCode, bool shift, bool ctrl)
{
    switch (keyCode) {
    case KeyCode::PageDown:
    case KeyCode::PageUp:
    case KeyCode::End:
    case KeyCode::Home:
    case KeyCode::Up:
    case KeyCode::Left:
    case KeyCode::Down:
    case KeyCode::Right:
    case KeyCode::Space:
        break;
    default:
        return false;
    }
    if (store_.ListCount() == 0)
        return true;
    if (store_.Style() == ListStyle::CheckBox)
        KeyCheckBox(keyCode);
    else if (store_.MultiSelect() == MultiSelectMode::None)
        KeySingle(keyCode);
    else if (store_.MultiSelect() == MultiSelectMode::Simple)
        KeySimple(keyCode);
    else
        KeyExtended(keyCode, shift, ctrl);
    return true;
}

int ListNavigator::MoveTarget(int keyCode, int from)
{
    const int count = store_.ListCount();
    const int rows = std::max(1, store_.VisibleRowCount());
    switch (keyCode) {
    case KeyCode::Down:
    case KeyCode::Right:
        return from < count - 1 ? from + 1 : -1;
    case KeyCode::Up:
    case KeyCode::Left:
        return from > 0 ? from - 1 : -1;
    case KeyCode::PageUp: {
        // The page that ends at the caret becomes the view; its top item is
        // the target.
        int first = from - rows + 1;
        int last = from;
        if (first < 0) {
            first = 0;
            last = std::min(rows, count) - 1;
        }
        store_.SetVisibleRange(first, last);
        return first;
    }
    case KeyCode::PageDown: {
        int first = from;
        int last = from + rows - 1;
        if (last > count - 1) {
            last = count - 1;
            first = std::max(0, count - rows);
        }
        store_.SetVisibleRange(first, last);
        return last;
    }
    case KeyCode::Home:
        if (store_.AnchorIndex() == 0)
            return -1;
        ShowFirstPage();
        return 0;
    case KeyCode::End:
        if (store_.AnchorIndex() == count - 1)
            return -1;
        ShowLastPage();
        return count - 1;
    }
    return -1;
}

void ListNavigator::KeySingle(int keyCode)
{
    const int caret = std::clamp(store_.CaretIndex(), 0, store_.ListCount() - 1);
    if (keyCode == KeyCode::Space) {
        store_.SelectOnly(caret);
        store_.ListRedraw();
        return;
    }
    const bool arrow = keyCode == KeyCode::Up || keyCode == KeyCode::Down
        || keyCode == KeyCode::Left || keyCode == KeyCode::Right;
    if (arrow) {
        if (store_.SelCount() == 0 || store_.AnchorIndex() < 0) {
            // Nothing selected yet: the first press selects where the caret is.
            store_.SelectOnly(caret);
        } else {
            const int target = MoveTarget(keyCode, store_.AnchorIndex());
            if (target < 0)
                return;
            store_.SelectOnly(target);
        }
        EnsureVisible(store_.CaretIndex());
        store_.ListRedraw();
        return;
    }
    const int target = MoveTarget(keyCode, caret);
    if (target < 0)
        return;
    store_.SelectOnly(target);
    store_.ListRedraw();
}

void ListNavigator::KeyCheckBox(int keyCode)
{
    const int caret = std::clamp(store_.CaretIndex(), 0, store_.ListCount() - 1);
    if (keyCode == KeyCode::Space) {
        store_.SetFlag(caret, !store_.Selected(caret));
        store_.ListRedraw();
        return;
    }
    const int target = MoveTarget(keyCode, caret);
    if (target < 0)
        return;
    MoveCaret(target);
    EnsureVisible(target);
    store_.ListRedraw();
}

void ListNavigator::KeySimple(int keyCode)
{
    // Simple mode moves the caret freely; only Space (like a click)
    // changes what is selected.
    KeyCheckBox(keyCode);
}

void ListNavigator::KeyExtended(int keyCode, bool shift, bool ctrl)
{
    const int caret = std::clamp(store_.CaretIndex(), 0, store_.ListCount() - 1);
    if (keyCode == KeyCode::Space) {
        MoveCaret(caret);
        if (shift)
            SelectRange(shiftAnchor_, caret, ctrl);
        else if (ctrl)
            store_.SetFlag(caret, !store_.Selected(caret));
        else
            SelectRange(caret, caret, false);
        store_.ListRedraw();
        return;
    }
    const int target = MoveTarget(keyCode, caret);
    if (target < 0)
        return;
    MoveCaret(target);
    if (shift)
        SelectRange(shiftAnchor_, target, ctrl);
    else if (!ctrl)
        SelectRange(target, target, false);
    EnsureVisible(target);
    store_.ListRedraw();
}

void ListNavigator::MoveCaret(int index)
{
    store_.SetCaret(index);
    store_.SetAnchor(index);
    store_.SetListIndexField(index);
}

void ListNavigator::SelectRange(int from, int to, bool keepOthers)
{
    const int count = store_.ListCount();
    from = std::clamp(from, 0, count - 1);
    to = std::clamp(to, 0, count - 1);
    if (from > to)
        std::swap(from, to);
    if (!keepOthers)
        store_.ClearAllFlags();
    for (int i = from; i <= to; ++i)
        store_.SetFlag(i, true);
    store_.RecountSelected();
}

// ------------------------------------------------------------ scrolling

bool ListNavigator::LineDown()
{
    const int count = store_.ListCount();
    if (store_.FirstVisible() < 0 || store_.LastVisible() >= count - 1)
        return false;
    store_.SetVisibleRange(store_.FirstVisible() + 1, store_.LastVisible() + 1);
    store_.ListRedraw();
    return true;
}

bool ListNavigator::LineUp()
{
    if (store_.FirstVisible() <= 0)
        return false;
    store_.SetVisibleRange(store_.FirstVisible() - 1, store_.LastVisible() - 1);
    store_.ListRedraw();
    return true;
}

bool ListNavigator::PageUp()
{
    if (store_.FirstVisible() <= 0)
        return false;
    const int rows = store_.VisibleRowCount();
    const int first = std::max(0, store_.FirstVisible() - rows + 1);
    const int last = std::min(store_.ListCount() - 1, first + rows - 1);
    store_.SetVisibleRange(first, last);
    store_.ListRedraw();
    return true;
}

bool ListNavigator::PageDown()
{
    const int count = store_.ListCount();
    if (store_.FirstVisible() < 0 || store_.LastVisible() >= count - 1)
        return false;
    const int rows = store_.VisibleRowCount();
    const int last = std::min(count - 1, store_.LastVisible() + rows - 1);
    const int first = std::max(0, last - rows + 1);
    store_.SetVisibleRange(first, last);
    store_.ListRedraw();
    return true;
}

bool ListNavigator::RepeatStep(int step)
{
    const int count = store_.ListCount();
    const int rows = store_.VisibleRowCount();
    if (store_.FirstVisible() < 0 || rows < 1)
        return false;
    const int first = std::clamp(store_.FirstVisible() + step, 0, std::max(0, count - rows));
    if (first == store_.FirstVisible())
        return false;
    store_.SetVisibleRange(first, std::min(count - 1, first + rows - 1));
    store_.ListRedraw();
    return true;
}

void ListNavigator::ShowFirstPage()
{
    const int count = store_.ListCount();
    store_.SetVisibleRange(0, std::min(store_.VisibleRowCount(), count) - 1);
}

void ListNavigator::ShowLastPage()
{
    const int count = store_.ListCount();
    store_.SetVisibleRange(std::max(0, count - store_.VisibleRowCount()), count - 1);
}

void ListNavigator::EnsureVisible(int index)
{
    const int rows = store_.VisibleRowCount();
    if (index > store_.LastVisible()) {
        const int first = std::max(0, index - rows + 1);
        store_.SetVisibleRange(first, index);
    } else if (index < store_.FirstVisible()) {
        store_.SetVisibleRange(index, std::min(store_.ListCount() - 1, index + rows - 1));
    }
}

} // namespace nivra
