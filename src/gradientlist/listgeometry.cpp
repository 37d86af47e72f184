// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listgeometry.h"

#include <algorithm>
#include <cmath>

namespace nivra {

void ListGeometry::SetInput(const ListLayoutInput& input)
{
    in_ = input;
    const int th = in_.textHeight;
    const bool images = in_.showItemImages;
    if (in_.style == ListStyle::CheckBox) {
        pitch_ = th >= 13 ? th + 2 : 15;
        if (images && in_.itemImageSize > th)
            pitch_ = in_.itemImageSize + 2;
    } else {
        pitch_ = th;
        if (images && in_.itemImageSize > th)
            pitch_ = in_.itemImageSize;
    }
    const int available = in_.height - 10 - 2 * in_.borderWidth;
    rows_ = (pitch_ > 0 && available > 0) ? std::min(available / pitch_, MaxRows) : 0;
}

int ListGeometry::RowTop(int row) const
{
    return in_.borderWidth + 5 + row * pitch_;
}

int ListGeometry::ImageSize() const
{
    return in_.itemImageSize > 0 ? in_.itemImageSize : in_.textHeight;
}

int ListGeometry::TextLeft() const
{
    int left = in_.borderWidth + (in_.style == ListStyle::CheckBox ? 23 : 3);
    if (in_.showItemImages)
        left += ImageSize() + 1;
    return left;
}

int ListGeometry::RowAt(double y) const
{
    if (rows_ < 1)
        return -1;
    int lo = 0;
    int hi = rows_ - 2;
    for (;;) {
        const int mid = RoundHalfEven((lo + hi) / 2.0);
        if (RowTop(mid) <= y && y < RowTop(mid + 1))
            return mid;
        if (lo > hi)
            return std::clamp(lo, 0, rows_ - 1);
        if (y <= RowTop(mid))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

QRect ListGeometry::ListArea(bool scrollShown) const
{
    const int bw = in_.borderWidth;
    const int bar = scrollShown ? ScrollBarWidth : 0;
    const int left = in_.rightToLeft ? bw + bar : bw;
    return QRect(left, bw, std::max(0, in_.width - 2 * bw - bar), std::max(0, in_.height - 2 * bw));
}

bool ListGeometry::InListArea(double x, double y, bool scrollShown) const
{
    const QRect a = ListArea(scrollShown);
    return x >= a.left() && x < a.left() + a.width() && y >= a.top() && y < a.top() + a.height();
}

bool ListGeometry::InTickZone(double x) const
{
    const int bw = in_.borderWidth;
    if (in_.rightToLeft)
        return x >= in_.width - bw - 17 && x <= in_.width - bw - 4;
    return x >= bw + 3 && x <= bw + 18;
}

int ListGeometry::ScrollX() const
{
    return in_.rightToLeft ? in_.borderWidth : in_.width - in_.borderWidth - ScrollBarWidth;
}

QRect ListGeometry::UpButton() const
{
    return QRect(ScrollX(), in_.borderWidth, ScrollBarWidth, ScrollBarWidth);
}

QRect ListGeometry::DownButton() const
{
    return QRect(ScrollX(), in_.height - in_.borderWidth - ScrollBarWidth, ScrollBarWidth,
                 ScrollBarWidth);
}

int ListGeometry::TrackLength() const
{
    return in_.height - 30 - 2 * in_.borderWidth;
}

QRect ListGeometry::Track() const
{
    return QRect(ScrollX(), in_.borderWidth + ScrollBarWidth, ScrollBarWidth,
                 std::max(0, TrackLength()));
}

int ListGeometry::ThumbLength(int listCount) const
{
    if (listCount < 1)
        return MinThumbLength;
    const float share = static_cast<float>(rows_) / static_cast<float>(listCount);
    int length = static_cast<int>(std::floor(share * static_cast<float>(TrackLength())));
    length = std::max(length, MinThumbLength);
    if (length % 2 == 0)
        --length; // an odd thumb has a middle pixel for its centre
    return length;
}

int ListGeometry::LowestCentre(int thumbLength) const
{
    return RoundHalfEven(in_.borderWidth + 15 + thumbLength / 2.0 + 1);
}

int ListGeometry::HighestCentre(int thumbLength) const
{
    return RoundHalfEven(in_.height - in_.borderWidth - 15 - thumbLength / 2.0 + 1);
}

int ListGeometry::ThumbTop(int firstVisible, int lastVisible, int listCount) const
{
    const int bw = in_.borderWidth;
    const int length = ThumbLength(listCount);
    if (firstVisible <= 0)
        return bw + 15;
    if (lastVisible >= listCount - 1)
        return std::max(in_.height - bw - length - 15, bw + 15);
    const int lowest = LowestCentre(length);
    const int highest = HighestCentre(length);
    const int hidden = std::max(1, listCount - rows_);
    const float step = static_cast<float>(highest - lowest) / static_cast<float>(hidden);
    return RoundHalfEven(step * static_cast<float>(firstVisible) + lowest - length / 2.0);
}

int ListGeometry::DragThumbTop(double pointerY, double grabOffset, int thumbLength) const
{
    const int trackTop = in_.borderWidth + 15;
    const int trackEnd = in_.height - in_.borderWidth - 15; // first pixel below the track
    int top = RoundHalfEven(pointerY - grabOffset);
    top = std::min(top, trackEnd - thumbLength);
    top = std::max(top, trackTop + 1);
    return top;
}

int ListGeometry::DragItems(double dy, int listCount) const
{
    const int length = ThumbLength(listCount);
    const int span = HighestCentre(length) - LowestCentre(length) + 1;
    if (span < 1)
        return 0;
    const float share = static_cast<float>(std::fabs(dy) / span);
    return static_cast<int>(std::floor(share * static_cast<float>(listCount)));
}

HitArea ListGeometry::HitTest(double x, double y, bool scrollShown, int thumbTop,
                              int thumbLength) const
{
    if (scrollShown) {
        const int x0 = ScrollX();
        if (x >= x0 && x < x0 + ScrollBarWidth) {
            const int bw = in_.borderWidth;
            if (y >= bw && y <= bw + 14)
                return HitArea::UpButton;
            if (y >= in_.height - bw - 15 && y <= in_.height - bw - 1)
                return HitArea::DownButton;
            if (y >= bw + 15 && y <= in_.height - bw - 16) {
                if (y >= thumbTop && y < thumbTop + thumbLength)
                    return HitArea::Thumb;
                return HitArea::Track;
            }
            return HitArea::None;
        }
    }
    return InListArea(x, y, scrollShown) ? HitArea::Items : HitArea::None;
}

} // namespace nivra
