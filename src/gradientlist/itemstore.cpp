// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/itemstore.h"

#include "gradientlist/listerror.h"
#include "gradientlist/textmatch.h"

#include <algorithm>

namespace nivra {

ListItemStore::ListItemStore() = default;

QString ListItemStore::List(int index) const
{
    if (index < 0 || index >= ListCount())
        return QString();
    return texts_.at(static_cast<size_t>(index));
}

void ListItemStore::CheckIndex(int index) const
{
    // The item count itself is a valid subscript: it names the empty slot
    // behind the last item that the list has always exposed.
    if (index < 0 || index > ListCount())
        throw ListError(ListError::SubscriptOutOfRange);
}

void ListItemStore::InsertAt(int position, const QString& text)
{
    const auto at = static_cast<std::ptrdiff_t>(position);
    TextsChanged();
    texts_.insert(static_cast<size_t>(at), text);
    itemData_.insert(static_cast<size_t>(at));
    selected_.insert(selected_.begin() + at, 0);
    imageIndex_.insert(static_cast<size_t>(at));
}

void ListItemStore::AddItem(const QString& itemToAdd, int index)
{
    if (!enabled_)
        return;
    const int count = ListCount();
    int position;
    if (index != -1)
        position = std::clamp(index, 0, count);
    else if (sorted_)
        position = SortedInsertPosition(itemToAdd);
    else
        position = count;
    InsertAt(position, itemToAdd);
    newIndex_ = position;

    if (listIndex_ > 0 || selCount_ != 0) {
        if (listIndex_ >= position)
            ++listIndex_;
        if (caret_ >= position)
            ++caret_;
        if (anchor_ >= position)
            ++anchor_;
    }
    if (firstVisible_ == -1)
        firstVisible_ = 0;
    RedrawIfWanted();
}

int ListItemStore::SortedInsertPosition(const QString& text) const
{
    const int count = ListCount();
    if (count == 0)
        return 0;
    const double number = sortAsNumeric_ ? LeadingNumber(text) : 0.0;
    int lo = 0;
    int hi = count - 1;
    for (;;) {
        const int mid = RoundHalfEven((lo + hi) / 2.0);
        // mid can land one past the end once lo has passed hi; that slot
        // reads as an empty text.
        const QString midText = List(mid);
        bool equal;
        bool midNotLess;
        if (sortAsNumeric_) {
            const double midNumber = LeadingNumber(midText);
            equal = midNumber == number;
            midNotLess = midNumber >= number;
        } else {
            const int cmp = midText.compare(text, Qt::CaseSensitive);
            equal = cmp == 0;
            midNotLess = cmp >= 0;
        }
        if (equal)
            return std::clamp(mid, 0, count);
        if (lo > hi)
            return std::clamp(lo, 0, count);
        if (midNotLess)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

void ListItemStore::ReplaceItem(int index, const QString& text)
{
    if (!enabled_ || index < 0 || index >= ListCount())
        return;
    TextsChanged();
    const auto at = static_cast<size_t>(index);
    texts_.set(at, text);
    newIndex_ = index;
    RedrawIfWanted();
}

void ListItemStore::RemoveItem(int index)
{
    const int count = ListCount();
    if (!enabled_ || count == 0 || index < 0 || index >= count)
        return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    if (selected_[static_cast<size_t>(index)])
        --selCount_;
    TextsChanged();
    texts_.erase(static_cast<size_t>(at));
    itemData_.erase(static_cast<size_t>(at));
    selected_.erase(selected_.begin() + at);
    imageIndex_.erase(static_cast<size_t>(at));

    if (listIndex_ == index)
        listIndex_ = StandardSingle() ? -1 : 0;
    else if (listIndex_ > index)
        --listIndex_;
    if (anchor_ == index)
        anchor_ = -1;
    else if (anchor_ > index)
        --anchor_;
    if (caret_ == index)
        caret_ = 0;
    else if (caret_ > index)
        --caret_;
    newIndex_ = -1;
    RedrawIfWanted();
}

void ListItemStore::Clear()
{
    if (!enabled_)
        return;
    TextsChanged();
    texts_.clear();
    texts_.squeeze();
    itemData_.clear();
    selected_.clear();
    selected_.shrink_to_fit();
    imageIndex_.clear();
    selCount_ = 0;
    anchor_ = -1;
    caret_ = 0;
    firstVisible_ = -1;
    lastVisible_ = -1;
    redrawFlag_ = true;
    listIndex_ = (style_ == ListStyle::CheckBox || multiSelect_ != MultiSelectMode::None) ? 0 : -1;
    newIndex_ = -1;
    ListRedraw();
}

void ListItemStore::ClearOrSelect(int startIdx, int endIdx, bool selectFlag)
{
    if ((startIdx < 0) != (endIdx < 0))
        return;
    const int count = ListCount();
    if (startIdx < 0) {
        startIdx = 0;
        endIdx = count - 1;
    } else if (startIdx > endIdx) {
        std::swap(startIdx, endIdx);
    }
    endIdx = std::min(endIdx, count - 1);
    if (count == 0 || (!selectFlag && selCount_ < 1))
        return;

    int changed = 0;
    for (int i = startIdx; i <= endIdx; ++i) {
        auto& flag = selected_[static_cast<size_t>(i)];
        if ((flag != 0) != selectFlag)
            ++changed;
        flag = selectFlag ? -1 : 0;
    }
    if (endIdx - startIdx + 1 >= count)
        selCount_ = selectFlag ? count : 0;
    else
        selCount_ += selectFlag ? changed : -changed;
    ListRedraw();
}

void ListItemStore::SwapItems(int a, int b)
{
    const auto ia = static_cast<size_t>(a);
    const auto ib = static_cast<size_t>(b);
    TextsChanged();
    texts_.swap(ia, ib);
    itemData_.swap(ia, ib);
    std::swap(selected_[ia], selected_[ib]);
    imageIndex_.swap(ia, ib);
}

namespace {

// Sort keys: either the texts compared by character code or their leading
// numbers. Kept apart from the items so a swap moves a key with its item.
struct SortKeys {
    const ItemTexts* texts = nullptr;
    std::vector<double> numbers;
    bool numeric = false;

    bool Less(size_t a, size_t b) const
    {
        if (numeric)
            return numbers[a] < numbers[b];
        return texts->compare(a, b) < 0;
    }
};

} // namespace

void ListItemStore::Sort(bool sortAscending)
{
    const int count = ListCount();
    SortKeys keys;
    keys.texts = &texts_;
    keys.numeric = sortAsNumeric_;
    if (keys.numeric) {
        keys.numbers.reserve(static_cast<size_t>(count));
        for (size_t i = 0; i < texts_.size(); ++i)
            keys.numbers.push_back(LeadingNumber(texts_.at(i)));
    }
    auto swapBoth = [&](int a, int b) {
        if (a == b)
            return;
        SwapItems(a, b);
        if (keys.numeric)
            std::swap(keys.numbers[static_cast<size_t>(a)], keys.numbers[static_cast<size_t>(b)]);
    };
    auto less = [&](int a, int b) { return keys.Less(static_cast<size_t>(a), static_cast<size_t>(b)); };

    // Median-of-three quicksort that leaves short ranges for the closing
    // insertion pass; the larger side is looped on so depth stays small.
    int l = 0;
    int r = count - 1;
    std::vector<std::pair<int, int>> pending;
    for (;;) {
        if (r - l + 1 > 4) {
            const int m = l + (r - l) / 2;
            if (less(m, l))
                swapBoth(m, l);
            if (less(r, l))
                swapBoth(r, l);
            if (less(r, m))
                swapBoth(r, m);
            swapBoth(m, r - 1);
            const int pivot = r - 1;
            int i = l;
            int j = r - 1;
            for (;;) {
                while (less(++i, pivot)) {
                }
                while (less(pivot, --j)) {
                }
                if (j < i)
                    break;
                swapBoth(i, j);
            }
            swapBoth(i, r - 1);
            if (j - l > r - i - 1) {
                pending.emplace_back(l, j);
                l = i + 1;
            } else {
                pending.emplace_back(i + 1, r);
                r = j;
            }
            continue;
        }
        if (pending.empty())
            break;
        l = pending.back().first;
        r = pending.back().second;
        pending.pop_back();
    }
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && less(j, j - 1); --j)
            swapBoth(j, j - 1);

    if (!sortAscending) {
        // Reverse whole items, not only their texts: item data and flags
        // must stay with the word they belong to.
        TextsChanged();
        texts_.reverse();
        itemData_.reverse();
        std::reverse(selected_.begin(), selected_.end());
        imageIndex_.reverse();
    }

    firstVisible_ = 0;
    lastVisible_ = std::min(visibleRows_, count) - 1;
    anchor_ = style_ == ListStyle::CheckBox ? 0 : -1;
    listIndex_ = multiSelect_ != MultiSelectMode::None ? 0 : -1;
    caret_ = 0;
    if (StandardSingle()) {
        // With no ListIndex left, a highlighted row would be a selection
        // nobody can read back.
        ClearAllFlags();
    }
    ListRedraw();
}

void ListItemStore::ReverseStringArray()
{
    TextsChanged();
    const int count = ListCount();
    for (int k = 0; k < count - 1 - k; ++k) {
        const auto a = static_cast<size_t>(k);
        const auto b = static_cast<size_t>(count - 1 - k);
        texts_.swap(a, b);
    }
}

void ListItemStore::SetSorted(bool on)
{
    if (on) {
        if (!sortedSinceLoad_)
            Sort(true);
        sorted_ = true;
    } else {
        sorted_ = false;
        sortedSinceLoad_ = false;
    }
}

void ListItemStore::SetRedrawFlag(bool on)
{
    redrawFlag_ = on;
    if (on)
        ListRedraw();
}

int ListItemStore::FindIndex(const QString& stringToMatch, bool caseSensitive) const
{
    if (!enabled_)
        return -1;
    const QString pattern = caseSensitive ? stringToMatch : stringToMatch.toLower();
    auto textAt = [&](int i) {
        const QString t = texts_.at(static_cast<size_t>(i));
        return caseSensitive ? t : t.toLower();
    };
    const int count = ListCount();
    if (sorted_) {
        int lo = 0;
        int hi = count - 1;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            const QString text = textAt(mid);
            if (MatchesWildcard(text, pattern)) {
                // A sorted list keeps matches of a prefix pattern together;
                // report the first of them, as the unsorted search does.
                while (mid > 0 && MatchesWildcard(textAt(mid - 1), pattern))
                    --mid;
                return mid;
            }
            if (text.compare(pattern, Qt::CaseSensitive) < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (MatchesWildcard(textAt(i), pattern))
            return i;
    }
    return -1;
}

int ListItemStore::BinarySearch(const QString& stringToMatch) const
{
    // A scan in list order: the windows rely on getting the first item in
    // list order that starts with the text, whatever order the list is in.
    if (stringToMatch.isEmpty())
        return 0;
    size_t from = 0;
    for (const PrefixSearch& s : searches_) {
        if (s.version != textsVersion_ || !stringToMatch.startsWith(s.text))
            continue;
        if (s.first < 0 || s.text.size() == stringToMatch.size())
            return std::max(s.first, 0);
        from = std::max(from, static_cast<size_t>(s.first));
    }
    const int first = FirstStartingWith(stringToMatch, from);
    PrefixSearch& slot = searches_[nextSearch_];
    nextSearch_ = (nextSearch_ + 1) % RememberedSearches;
    slot.text = stringToMatch;
    slot.first = first;
    slot.version = textsVersion_;
    return std::max(first, 0);
}

int ListItemStore::FirstStartingWith(QStringView prefix, size_t from) const
{
    return texts_.firstStartingWith(prefix, from);
}

bool ListItemStore::Selected(int index) const
{
    CheckIndex(index);
    return index < ListCount() && selected_[static_cast<size_t>(index)] != 0;
}

void ListItemStore::SetSelected(int index, bool value)
{
    CheckIndex(index);
    if (index == ListCount())
        return;
    auto& flag = selected_[static_cast<size_t>(index)];
    const bool had = flag != 0;
    if (StandardSingle()) {
        if (value) {
            SelectOnly(index);
        } else if (had) {
            flag = 0;
            selCount_ = 0;
            listIndex_ = -1;
            anchor_ = -1;
            caret_ = 0;
        }
        // Clearing an item that is not selected leaves the selection alone.
    } else {
        flag = value ? -1 : 0;
        listIndex_ = caret_ = anchor_ = index;
        if (had != value)
            selCount_ += value ? 1 : -1;
    }
    RedrawIfWanted();
}

std::int32_t ListItemStore::ItemData(int index) const
{
    CheckIndex(index);
    return index < ListCount() ? itemData_.get(static_cast<size_t>(index)) : 0;
}

void ListItemStore::SetItemData(int index, std::int32_t value)
{
    CheckIndex(index);
    if (index < ListCount())
        itemData_.set(static_cast<size_t>(index), value, texts_.size());
}

std::int32_t ListItemStore::ImageIndex(int index) const
{
    CheckIndex(index);
    return index < ListCount() ? imageIndex_.get(static_cast<size_t>(index)) : -1;
}

void ListItemStore::SetImageIndex(int index, std::int32_t value)
{
    CheckIndex(index);
    if (index == ListCount())
        return;
    imageIndex_.set(static_cast<size_t>(index), value, texts_.size());
    if (redrawFlag_ && IsVisible(index))
        ListRedraw();
}

void ListItemStore::SetListIndex(int value)
{
    const int count = ListCount();
    // Out-of-range values would point the selection outside the store.
    if (value < -1 || value >= count)
        return;
    listIndex_ = value;
    if (StandardSingle()) {
        ClearAllFlags();
        if (value == -1) {
            anchor_ = -1;
            caret_ = 0;
        } else {
            SelectOnly(value);
        }
    } else if (value >= 0) {
        caret_ = value;
        if (style_ == ListStyle::CheckBox)
            anchor_ = value;
    }
    ListRedraw();
}

void ListItemStore::DisplayFrom(int itemIndex)
{
    const int count = ListCount();
    if (!enabled_ || count <= visibleRows_ || itemIndex < 0 || itemIndex >= count)
        return;
    lastVisible_ = itemIndex + visibleRows_ - 1;
    if (lastVisible_ > count - 1) {
        lastVisible_ = count - 1;
        firstVisible_ = count - visibleRows_;
    } else {
        firstVisible_ = itemIndex;
    }
    ListRedraw();
}

void ListItemStore::ListRedraw()
{
    if (firstVisible_ != -1) {
        const int count = ListCount();
        const int rows = visibleRows_;
        if (rows < 1) {
            firstVisible_ = std::clamp(firstVisible_, 0, std::max(0, count - 1));
            lastVisible_ = firstVisible_ - 1;
        } else if (count > rows) {
            // A range that reaches the end is pinned to it, so removing
            // items near the end never leaves empty rows at the bottom.
            if (lastVisible_ >= count - 1) {
                lastVisible_ = count - 1;
                firstVisible_ = count - rows;
            } else {
                firstVisible_ = std::max(0, firstVisible_);
                lastVisible_ = firstVisible_ + rows - 1;
            }
        } else {
            firstVisible_ = 0;
            lastVisible_ = count - 1;
        }
        topIndex_ = firstVisible_;
        if (style_ == ListStyle::CheckBox && anchor_ == -1 && count > 0)
            anchor_ = caret_ = listIndex_ = 0;
    }
    if (redrawHook_)
        redrawHook_();
}

void ListItemStore::SetFlag(int index, bool on)
{
    if (index < 0 || index >= ListCount())
        return;
    auto& flag = selected_[static_cast<size_t>(index)];
    if ((flag != 0) != on)
        selCount_ += on ? 1 : -1;
    flag = on ? -1 : 0;
}

void ListItemStore::ClearAllFlags()
{
    std::fill(selected_.begin(), selected_.end(), std::int16_t(0));
    selCount_ = 0;
}

void ListItemStore::RecountSelected()
{
    selCount_ = static_cast<int>(std::count_if(selected_.begin(), selected_.end(),
                                               [](std::int16_t f) { return f != 0; }));
}

void ListItemStore::SetVisibleRange(int first, int last)
{
    firstVisible_ = first;
    lastVisible_ = last;
}

void ListItemStore::SelectOnly(int index)
{
    ClearAllFlags();
    if (index < 0 || index >= ListCount())
        return;
    selected_[static_cast<size_t>(index)] = -1;
    selCount_ = 1;
    listIndex_ = caret_ = anchor_ = index;
}

} // namespace nivra
