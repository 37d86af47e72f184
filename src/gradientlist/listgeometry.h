// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/listtypes.h"

#include <QRect>

#include <array>

namespace nivra {

// What the layout depends on. All values are logical pixels.
struct ListLayoutInput {
    int width = 0;
    int height = 0;
    int borderWidth = 1;
    int textHeight = 0;
    ListStyle style = ListStyle::Standard;
    bool showItemImages = false;
    int itemImageSize = 0;
    bool rightToLeft = false;

    bool operator==(const ListLayoutInput& o) const
    {
        return width == o.width && height == o.height && borderWidth == o.borderWidth
            && textHeight == o.textHeight && style == o.style
            && showItemImages == o.showItemImages && itemImageSize == o.itemImageSize
            && rightToLeft == o.rightToLeft;
    }
    bool operator!=(const ListLayoutInput& o) const { return !(*this == o); }
};

// Row layout, hit rectangles and scroll-bar thumb arithmetic. Painting and
// mouse handling both ask this class, so what is drawn and what is hit
// always agree.
class ListGeometry {
public:
    static constexpr int ScrollBarWidth = 15;
    static constexpr int MaxRows = 100;
    static constexpr int MinThumbLength = 9;

    void SetInput(const ListLayoutInput& input);
    const ListLayoutInput& Input() const { return in_; }

    // --- rows ---
    int RowPitch() const { return pitch_; }
    int VisibleRowCount() const { return rows_; }
    int RowTop(int row) const;
    // Width and height of an item picture.
    int ImageSize() const;
    int TextLeft() const;
    // Row under y by the row-top search; -1 when there are no rows.
    int RowAt(double y) const;

    // --- areas ---
    // Inside the border, less the scroll bar while it is shown.
    QRect ListArea(bool scrollShown) const;
    bool InListArea(double x, double y, bool scrollShown) const;
    bool InTickZone(double x) const;

    // --- scroll bar ---
    int ScrollX() const;
    QRect UpButton() const;
    QRect DownButton() const;
    QRect Track() const;
    int TrackLength() const;
    int ThumbLength(int listCount) const;
    int LowestCentre(int thumbLength) const;
    int HighestCentre(int thumbLength) const;
    int ThumbTop(int firstVisible, int lastVisible, int listCount) const;
    // Where the thumb is drawn while dragged, kept inside the track.
    int DragThumbTop(double pointerY, double grabOffset, int thumbLength) const;
    // Items the view moves for a thumb drag of dy pixels.
    int DragItems(double dy, int listCount) const;
    HitArea HitTest(double x, double y, bool scrollShown, int thumbTop, int thumbLength) const;

private:
    ListLayoutInput in_;
    int pitch_ = 0;
    int rows_ = 0;
};

} // namespace nivra
