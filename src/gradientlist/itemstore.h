// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/itemtexts.h"
#include "gradientlist/listtypes.h"
#include "gradientlist/sparsecolumn.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace nivra {

// The list's items and every rule by which an operation moves the
// selection, the caret and the visible range. It knows nothing of painting:
// whenever an operation ends with a list redraw it settles the visible range
// and then calls the redraw hook, which the widget uses to schedule a paint.
class ListItemStore {
public:
    ListItemStore();

    // --- modes that change the rules ---
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    ListStyle Style() const { return style_; }
    void SetStyle(ListStyle style) { style_ = style; }
    MultiSelectMode MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(MultiSelectMode mode) { multiSelect_ = mode; }
    bool Sorted() const { return sorted_; }
    // Turning Sorted on sorts the list, unless the list has stayed sorted
    // since the properties were loaded.
    void SetSorted(bool on);
    // Remembers that the list came from a property load already sorted.
    void MarkLoadedSorted() { sortedSinceLoad_ = sorted_; }
    // Whether the list is known sorted since loading, so Sorted True needs no sort.
    bool SortedSinceLoad() const { return sortedSinceLoad_; }
    bool SortAsNumeric() const { return sortAsNumeric_; }
    void SetSortAsNumeric(bool on) { sortAsNumeric_ = on; }
    bool ShowItemImages() const { return showItemImages_; }
    void SetShowItemImages(bool on) { showItemImages_ = on; }
    bool RedrawFlag() const { return redrawFlag_; }
    // True runs a list redraw at once.
    void SetRedrawFlag(bool on);
    // Standard style with MultiSelect None: one selected item at most.
    bool StandardSingle() const
    {
        return style_ == ListStyle::Standard && multiSelect_ == MultiSelectMode::None;
    }

    // --- items ---
    int ListCount() const { return static_cast<int>(texts_.size()); }
    // Bytes the item texts take, for measuring.
    std::size_t TextBytes() const { return texts_.bytesUsed(); }
    QString List(int index) const;
    QString Text() const { return List(listIndex_); }
    void AddItem(const QString& itemToAdd, int index = -1);
    void RemoveItem(int index);
    // Gives one item a new text in place: its place, selection, data and
    // image stay. Removing and adding it again would move every item after it.
    void ReplaceItem(int index, const QString& text);
    void Clear();
    void ClearOrSelect(int startIdx = -1, int endIdx = -1, bool selectFlag = false);
    void Sort(bool sortAscending = true);
    void ReverseStringArray();
    int FindIndex(const QString& stringToMatch, bool caseSensitive = false) const;
    int BinarySearch(const QString& stringToMatch) const;

    // Per-item values; an index outside 0..ListCount throws ListError 9
    // (ListCount itself reads as an empty item and ignores writes).
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t value);
    std::int32_t ImageIndex(int index) const;
    void SetImageIndex(int index, std::int32_t value);

    // --- selection and view ---
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int value);
    int NewIndex() const { return newIndex_; }
    void SetNewIndex(int value) { newIndex_ = value; }
    int SelCount() const { return selCount_; }
    int TopIndex() const { return topIndex_; }
    int CaretIndex() const { return caret_; }
    int AnchorIndex() const { return anchor_; }
    int FirstVisible() const { return firstVisible_; }
    int LastVisible() const { return lastVisible_; }
    int VisibleRowCount() const { return visibleRows_; }
    // Set by the layout; changes nothing else until the next redraw.
    void SetVisibleRowCount(int rows) { visibleRows_ = rows; }
    bool ScrollBarShown() const { return ListCount() > visibleRows_; }
    bool IsVisible(int index) const
    {
        return firstVisible_ >= 0 && index >= firstVisible_ && index <= lastVisible_;
    }

    void DisplayFrom(int itemIndex);

    // Settles the visible range and TopIndex the way every redraw does, then
    // asks the view to repaint.
    void ListRedraw();
    void SetRedrawHook(std::function<void()> hook) { redrawHook_ = std::move(hook); }

    // --- primitives for the selection rules of mouse and keyboard ---
    // These change one field and never redraw; callers finish with ListRedraw.
    void SetFlag(int index, bool on);
    void ClearAllFlags();
    void RecountSelected();
    void SetCaret(int index) { caret_ = index; }
    void SetAnchor(int index) { anchor_ = index; }
    void SetListIndexField(int index) { listIndex_ = index; }
    void SetVisibleRange(int first, int last);
    // The single-mode selection: flags cleared, one item selected, ListIndex,
    // caret and anchor all on it.
    void SelectOnly(int index);

private:
    int SortedInsertPosition(const QString& text) const;
    void SwapItems(int a, int b);
    void InsertAt(int position, const QString& text);
    void CheckIndex(int index) const;
    // The first item in list order that starts with the text, from `from`
    // on; -1 when none does.
    int FirstStartingWith(QStringView prefix, size_t from) const;
    void TextsChanged() { ++textsVersion_; }
    void RedrawIfWanted()
    {
        if (redrawFlag_)
            ListRedraw();
    }

    // Parallel columns, one entry per item (the sparse ones once any item
    // leaves its default).
    ItemTexts texts_;
    SparseColumn<std::int32_t, 0> itemData_;
    std::vector<std::int16_t> selected_; // 0 or -1
    SparseColumn<std::int32_t, -1> imageIndex_;

    // The last few prefix searches. A window searches for the same text
    // several times per typed character, and a longer text's first match
    // can only lie at or after the first match of its beginning. Any change
    // to the texts makes them stale.
    struct PrefixSearch {
        QString text;
        int first = -1; // -1: no item starts with the text
        std::uint64_t version = 0;
    };
    static constexpr int RememberedSearches = 4;
    mutable PrefixSearch searches_[RememberedSearches];
    mutable int nextSearch_ = 0;
    std::uint64_t textsVersion_ = 1;

    int selCount_ = 0;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int caret_ = 0;
    int anchor_ = -1;
    int firstVisible_ = -1;
    int lastVisible_ = -1;
    int topIndex_ = 0;
    int visibleRows_ = 0;

    bool enabled_ = true;
    ListStyle style_ = ListStyle::Standard;
    MultiSelectMode multiSelect_ = MultiSelectMode::None;
    bool sorted_ = true;
    bool sortedSinceLoad_ = false;
    bool sortAsNumeric_ = false;
    bool showItemImages_ = false;
    bool redrawFlag_ = true;

    std::function<void()> redrawHook_;
};

} // namespace nivra
