// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listpainter.h"

#include "gradientlist/stampblend.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace nivra {

const QImage& CachedGradient::Get(const GradientSpec& logical, qreal devicePixelRatio)
{
    GradientSpec device = logical;
    device.width = std::max(1, qRound(logical.width * devicePixelRatio));
    device.height = std::max(1, qRound(logical.height * devicePixelRatio));
    if (image_.isNull() || device != spec_ || ratio_ != devicePixelRatio) {
        spec_ = device;
        ratio_ = devicePixelRatio;
        image_ = GradientMaker::Make(device);
        image_.setDevicePixelRatio(devicePixelRatio);
        uniform_ = false;
        if (!image_.isNull() && image_.format() == QImage::Format_RGB32) {
            uniformColour_ = image_.pixel(0, 0);
            uniform_ = true;
            for (int y = 0; y < image_.height() && uniform_; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
                uniform_ = std::all_of(line, line + image_.width(), [&](QRgb c) { return c == uniformColour_; });
            }
        }
    }
    return image_;
}

const QImage& ReadyImage::Get(const QImage& source)
{
    if (source.cacheKey() == key_ && !image_.isNull())
        return image_;
    key_ = source.cacheKey();
    const QImage::Format format = source.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        image_ = source;
    else
        image_ = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
    return image_;
}

namespace {

void FillLine(QPainter& p, int x, int y, int w, int h, QRgb colour)
{
    p.fillRect(QRect(x, y, w, h), QColor::fromRgb(colour));
}

void Frame(QPainter& p, const QRect& r, QRgb colour)
{
    if (r.width() < 1 || r.height() < 1)
        return;
    FillLine(p, r.left(), r.top(), r.width(), 1, colour);
    FillLine(p, r.left(), r.bottom(), r.width(), 1, colour);
    FillLine(p, r.left(), r.top(), 1, r.height(), colour);
    FillLine(p, r.right(), r.top(), 1, r.height(), colour);
}

// Mirrors a rectangle for right-to-left layout.
QRect Mirror(const QRect& r, int width, bool rightToLeft)
{
    if (!rightToLeft)
        return r;
    return QRect(width - r.left() - r.width(), r.top(), r.width(), r.height());
}

// Mirrors a tick box or an item picture for right-to-left layout: they sit
// one pixel further right than the exact mirror, where a click finds the box.
QRect MirrorBeside(const QRect& r, int width, bool rightToLeft)
{
    return rightToLeft ? Mirror(r, width, true).translated(1, 0) : r;
}

bool RowSelected(const ListItemStore& store, int index)
{
    // In CheckBox style the ticks are shown in the boxes; the bar marks the
    // item the caret is on.
    if (store.Style() == ListStyle::CheckBox)
        return index == store.AnchorIndex();
    return store.Selected(index);
}

} // namespace

QRect ListPainter::RowRect(const ListPaintState& s, int index)
{
    const ListGeometry& g = *s.geometry;
    const ListItemStore& store = *s.store;
    if (!store.IsVisible(index))
        return QRect();
    const int row = index - store.FirstVisible();
    if (row >= g.VisibleRowCount())
        return QRect();
    const QRect area = g.ListArea(store.ScrollBarShown());
    return QRect(area.left(), g.RowTop(row), area.width(), g.RowPitch());
}

QRect ListPainter::TextCell(const ListPaintState& s, int index)
{
    const ListGeometry& g = *s.geometry;
    const ListLayoutInput& in = g.Input();
    const ListItemStore& store = *s.store;
    const int bw = in.borderWidth;
    const int bar = store.ScrollBarShown() ? ListGeometry::ScrollBarWidth : 0;
    const bool imagesTaller = in.showItemImages && in.itemImageSize > in.textHeight;
    const int y = g.RowTop(index - store.FirstVisible()) + (imagesTaller ? in.itemImageSize / 4 : 0);
    const int textLeft = g.TextLeft();
    return in.rightToLeft ? QRect(bw + bar, y, in.width - textLeft - bw - bar, g.RowPitch())
                          : QRect(textLeft, y, in.width - bw - bar - textLeft, g.RowPitch());
}

bool ListPainter::TextCut(const ListPaintState& s, int index)
{
    if (index >= s.store->ListCount() || RowRect(s, index).isEmpty())
        return false;
    QString text = s.store->List(index);
    if (text.isEmpty())
        return false;
    // Shaped once more here rather than taken from the shaped texts, which
    // know no font until the first paint; line breaks show as spaces.
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    TextShaper shaper;
    shaper.Reset(s.font);
    return qreal(shaper.Shape(text).width) > qreal(TextCell(s, index).width());
}

void ListPainter::Paint(QPainter& p, const ListPaintState& s, const QRect& exposed)
{
    const ListItemStore& store = *s.store;
    const ListGeometry& g = *s.geometry;
    PaintBackground(p, s);

    if (s.hasFont && store.FirstVisible() >= 0) {
        p.setFont(s.font);
        // Rows are shaped in the font as the painter resolves it for its
        // device, as drawStaticText would.
        const QPaintDevice* device = p.device();
        texts_.SetContext(p.font(), device ? device->logicalDpiY() : 96, s.devicePixelRatio);
        penSet_ = false;
        const int last = std::min(store.LastVisible(), store.ListCount() - 1);
        const int caret = store.CaretIndex();
        for (int i = store.FirstVisible(); i <= last; ++i) {
            if (i - store.FirstVisible() >= g.VisibleRowCount())
                break;
            const QRect row = RowRect(s, i);
            if (!row.intersects(exposed))
                continue;
            PaintRow(p, s, i, RowSelected(store, i), i == caret);
        }
    }
    if (store.ScrollBarShown() && g.VisibleRowCount() >= 0)
        PaintScrollBar(p, s);
    PaintBorder(p, s);
}

bool ListPainter::PrepareText(const QString& text, bool mayEvict)
{
    if (!texts_.HasContext())
        return false;
    bool shapedNow = false;
    const ShapedText* shaped = texts_.Prepare(text, mayEvict, &shapedNow);
    if (!shaped)
        return false;
    // A text shaped before has been drawn or prepared already.
    if (shapedNow && rowText_.known) {
        const qreal x = rowText_.rightToLeft ? qreal(rowText_.left + rowText_.width) - qreal(shaped->width)
                                             : qreal(rowText_.left);
        texts_.PrepareDraw(QPointF(x, 0), *shaped, rowText_.colour, rowText_.ratio);
    }
    return true;
}

void ListPainter::SetPenColour(QPainter& p, QRgb colour)
{
    if (penSet_ && colour == penColour_)
        return;
    p.setPen(QColor::fromRgb(colour));
    penColour_ = colour;
    penSet_ = true;
}

void ListPainter::PaintBackground(QPainter& p, const ListPaintState& s)
{
    const ListLayoutInput& in = s.geometry->Input();
    const QRect all(0, 0, in.width, in.height);
    const QImage* picture = s.colours.picture;
    if (picture && !picture->isNull()) {
        picture = &picture_.Get(*picture);
        p.fillRect(all, QColor::fromRgb(s.colours.back1));
        switch (s.colours.pictureMode) {
        case 1:
            p.drawImage(QRectF(all), *picture);
            break;
        case 2:
            p.setBrushOrigin(0, 0);
            p.fillRect(all, QBrush(*picture));
            break;
        default:
            p.drawImage(QPointF(0, 0), *picture);
            break;
        }
        return;
    }
    const ListProperties& props = *s.props;
    GradientSpec request;
    request.width = in.width;
    request.height = in.height;
    request.colour1 = s.colours.back1;
    request.colour2 = s.colours.back2;
    request.angle = props.BackAngle;
    request.middleOut = props.BackMiddleOut;
    request.circular = props.CircularGradient;
    const QImage& image = background_.Get(request, s.devicePixelRatio);
    if (background_.Uniform())
        p.fillRect(all, QColor::fromRgb(background_.UniformColour())); // a fill writes, a copy also reads
    else if (!image.isNull())
        p.drawImage(QRectF(all), image);
}

void ListPainter::PaintRow(QPainter& p, const ListPaintState& s, int index, bool selected,
                           bool focus)
{
    const ListGeometry& g = *s.geometry;
    const ListLayoutInput& in = g.Input();
    const ListItemStore& store = *s.store;
    const int bw = in.borderWidth;
    const int width = in.width;
    const int bar = store.ScrollBarShown() ? ListGeometry::ScrollBarWidth : 0;
    const bool checkBox = in.style == ListStyle::CheckBox;
    const bool rtl = in.rightToLeft;
    const int th = in.textHeight;
    const int rowTop = g.RowTop(index - store.FirstVisible());
    const bool imagesTaller = in.showItemImages && in.itemImageSize > th;
    const int y = rowTop + (imagesTaller ? in.itemImageSize / 4 : 0);
    const int imageSize = in.showItemImages ? g.ImageSize() : 0;

    const int indent = (checkBox ? 21 : 1) + imageSize;
    const int barWidth = width - 2 * bw - bar - indent;
    if (selected && barWidth > 0) {
        // The bar shades from top to bottom only, so made at the bar's own
        // width it is the same picture, copied instead of scaled.
        GradientSpec request;
        request.width = barWidth;
        request.height = std::max(1, th);
        request.colour1 = s.colours.sel1;
        request.colour2 = s.colours.sel2;
        request.angle = 90;
        request.middleOut = true;
        const QImage& image = selectionBar_.Get(request, s.devicePixelRatio);
        // Right to left, the bar starts past the scroll bar's column, shown or not.
        const QRect target = rtl ? QRect(bw + 15, y, barWidth, th) : QRect(bw + indent, y, barWidth, th);
        if (!image.isNull())
            p.drawImage(QRectF(target), image);
    }

    if (checkBox) {
        const int boxTop = th >= 14 ? y + (th - 13) / 2 : y;
        PaintTickBox(p, s, boxTop, store.Selected(index));
    }

    if (in.showItemImages && s.itemImages) {
        const int image = store.ImageIndex(index);
        if (image >= 0 && image < static_cast<int>(s.itemImages->size())) {
            const QRect target = MirrorBeside(QRect(bw + (checkBox ? 20 : 2), rowTop, imageSize, imageSize),
                                              width, rtl);
            if (itemImages_.size() < s.itemImages->size())
                itemImages_.resize(s.itemImages->size());
            const size_t at = static_cast<size_t>(image);
            p.drawImage(QRectF(target), itemImages_[at].Get((*s.itemImages)[at]));
        }
    }

    // Text is drawn exactly as stored: one line, no mnemonic prefixes, no
    // eliding, clipped to its cell.
    const QRect textRect = TextCell(s, index);
    if (textRect.width() > 0) {
        const ShapedText& text = texts_.Get(store.List(index));
        if (!text.Empty()) {
            qreal x = textRect.left();
            if (rtl)
                x = textRect.left() + textRect.width() - qreal(text.width);
            SetPenColour(p, selected ? s.colours.selText : s.colours.text);
            if (!selected) {
                const int ratio = int(s.devicePixelRatio);
                rowText_ = {ratio == s.devicePixelRatio, textRect.left(), textRect.width(), rtl,
                            QColor::fromRgb(s.colours.text).rgba(), ratio};
            }
            // Most words lie well inside their cell; only those whose ink
            // may reach its edge are given the cell as a clip, sparing the
            // others the clipping work.
            const QRectF ink = QRectF(text.ink).translated(x, y);
            const bool inside = !text.ink.isEmpty() && ink.left() >= textRect.left()
                && ink.top() >= textRect.top()
                && ink.right() <= textRect.left() + textRect.width()
                && ink.bottom() <= textRect.top() + textRect.height();
            if (inside) {
                texts_.Draw(p, QPointF(x, y), text);
            } else {
                const QRectF cell(textRect);
                texts_.Draw(p, QPointF(x, y), text, &cell);
            }
        }
    }

    if (focus && s.focused && s.props->ShowSelectRect) {
        const int left = bw + (checkBox ? 21 : 1) + imageSize;
        const int right = width - bw - 1 - bar; // exclusive
        if (right > left) {
            Frame(p, Mirror(QRect(left, rowTop, right - left, th), width, rtl), s.colours.focusRect);
        }
    }
}

void ListPainter::PaintTickBox(QPainter& p, const ListPaintState& s, int top, bool ticked)
{
    const ListLayoutInput& in = s.geometry->Input();
    const int bw = in.borderWidth;
    const bool rtl = in.rightToLeft;
    const QRect box = MirrorBeside(QRect(bw + 4, top, 14, 14), in.width, rtl);
    Frame(p, box, s.colours.tickBox);
    if (!ticked)
        return;
    const QRgb mark = s.colours.tickMark;
    // Plots a mark pixel given in box coordinates, mirrored for RTL.
    auto plot = [&](int x, int y, int w, int h) {
        const int bx = rtl ? box.left() + 14 - x - w : box.left() + x;
        FillLine(p, bx, box.top() + y, w, h, mark);
    };
    switch (s.props->CheckStyle) {
    case 0: {
        // A solid triangle pointing at the text.
        const int lengths[] = {10, 8, 6, 4, 2};
        for (int k = 0; k < 5; ++k)
            plot(5 + k, 2 + k, 1, lengths[k]);
        break;
    }
    case 2:
        // An X.
        for (int k = 0; k < 8; ++k) {
            plot(3 + k, 3 + k, 1, 1);
            plot(10 - k, 3 + k, 1, 1);
        }
        break;
    default:
        // A tick, two pixels thick.
        for (int k = 0; k < 3; ++k)
            plot(3 + k, 6 + k, 1, 2);
        for (int k = 0; k < 6; ++k)
            plot(6 + k, 7 - k, 1, 2);
        break;
    }
}

void ListPainter::PaintArrow(QPainter& p, int x, int y, int direction, QRgb colour)
{
    // Five lines of 9, 7, 5, 3 and 1 pixels, narrowing away from the
    // widest line toward the arrow's point.
    for (int k = 0; k < 5; ++k)
        FillLine(p, x + k, y + direction * k, 9 - 2 * k, 1, colour);
}

void ListPainter::PaintScrollBar(QPainter& p, const ListPaintState& s)
{
    const ListGeometry& g = *s.geometry;
    const ListLayoutInput& in = g.Input();
    const ListItemStore& store = *s.store;
    const int bw = in.borderWidth;
    const int x0 = g.ScrollX();
    const QRect track = g.Track();

    GradientSpec request;
    request.width = ListGeometry::ScrollBarWidth;
    request.height = std::max(1, track.height());
    request.angle = 180;
    request.middleOut = true;

    request.colour1 = s.colours.track1;
    request.colour2 = s.colours.track2;
    const QImage& trackImage = track_.Get(request, s.devicePixelRatio);
    if (track.height() > 0)
        p.drawImage(QRectF(track), trackImage);

    const int count = store.ListCount();
    const int thumbLength = g.ThumbLength(count);
    const int thumbTop = s.thumbDragging ? s.dragThumbTop
                                         : g.ThumbTop(store.FirstVisible(), store.LastVisible(), count);

    if (s.press == PressMode::TrackAbove || s.press == PressMode::TrackBelow) {
        request.colour1 = s.colours.trackClick1;
        request.colour2 = s.colours.trackClick2;
        const QImage& clickImage = trackClick_.Get(request, s.devicePixelRatio);
        QRect part = s.press == PressMode::TrackAbove
            ? QRect(x0, track.top(), 15, thumbTop - track.top())
            : QRect(x0, thumbTop + thumbLength, 15, track.bottom() + 1 - thumbTop - thumbLength);
        part = part.intersected(track);
        if (!part.isEmpty()) {
            p.save();
            p.setClipRect(part);
            p.drawImage(QRectF(track), clickImage);
            p.restore();
        }
    }

    GradientSpec buttonSpec = request;
    buttonSpec.height = 15;
    buttonSpec.colour1 = s.colours.button1;
    buttonSpec.colour2 = s.colours.button2;
    const QImage& button = button_.Get(buttonSpec, s.devicePixelRatio);
    p.drawImage(QRectF(g.UpButton()), button);
    p.drawImage(QRectF(g.DownButton()), button);
    PaintArrow(p, x0 + 3, bw + 9, -1,
               s.press == PressMode::UpButton ? s.colours.arrowDown : s.colours.arrowUp);
    PaintArrow(p, x0 + 3, in.height - bw - 9, 1,
               s.press == PressMode::DownButton ? s.colours.arrowDown : s.colours.arrowUp);

    // The thumb shades from side to side only: made at its own length it is
    // the same picture, copied instead of scaled.
    request.colour1 = s.colours.thumb1;
    request.colour2 = s.colours.thumb2;
    request.height = std::max(1, thumbLength);
    const QImage& thumbImage = thumb_.Get(request, s.devicePixelRatio);
    const QRect thumb(x0, thumbTop, 15, thumbLength);
    p.drawImage(QRectF(thumb), thumbImage);
    Frame(p, thumb, s.colours.thumbBorder);
}

bool ListPainter::BorderKey::operator==(const BorderKey& o) const
{
    return width == o.width && height == o.height && borderWidth == o.borderWidth
        && colour1 == o.colour1 && colour2 == o.colour2 && middleOut == o.middleOut
        && shaped == o.shaped && std::equal(curves, curves + 4, o.curves) && ratio == o.ratio;
}

QPainterPath ListPainter::OutlinePath(const ListProperties& props, int width, int height)
{
    const qreal limit = std::min(width, height);
    const qreal tl = std::min<qreal>(props.CurveTopLeft, limit);
    const qreal tr = std::min<qreal>(props.CurveTopRight, limit);
    const qreal bl = std::min<qreal>(props.CurveBottomLeft, limit);
    const qreal br = std::min<qreal>(props.CurveBottomRight, limit);
    QPainterPath path;
    path.moveTo(tl / 2, 0);
    path.lineTo(width - tr / 2, 0);
    if (tr > 0)
        path.arcTo(width - tr, 0, tr, tr, 90, -90);
    path.lineTo(width, height - br / 2);
    if (br > 0)
        path.arcTo(width - br, height - br, br, br, 0, -90);
    path.lineTo(bl / 2, height);
    if (bl > 0)
        path.arcTo(0, height - bl, bl, bl, 270, -90);
    path.lineTo(0, tl / 2);
    if (tl > 0)
        path.arcTo(0, 0, tl, tl, 180, -90);
    path.closeSubpath();
    return path;
}

void ListPainter::PaintBorder(QPainter& p, const ListPaintState& s)
{
    const ListLayoutInput& in = s.geometry->Input();
    const ListProperties& props = *s.props;
    const int bw = in.borderWidth;
    const int w = in.width;
    const int h = in.height;
    if (bw < 1 || w < 1 || h < 1)
        return;

    GradientSpec horizontal;
    horizontal.width = w;
    horizontal.height = bw;
    horizontal.colour1 = s.colours.border1;
    horizontal.colour2 = s.colours.border2;
    horizontal.angle = 90;
    horizontal.middleOut = props.BorderMiddleOut;
    GradientSpec vertical = horizontal;
    vertical.width = bw;
    vertical.height = h;
    vertical.angle = 180;

    const QImage& top = borderHorizontal_.Get(horizontal, s.devicePixelRatio);
    const QImage& left = borderVertical_.Get(vertical, s.devicePixelRatio);
    const QImage* bottom = &top;
    const QImage* right = &left;
    if (!props.BorderMiddleOut) {
        // Opposite sides shade in mirror image.
        std::swap(horizontal.colour1, horizontal.colour2);
        std::swap(vertical.colour1, vertical.colour2);
        bottom = &borderHorizontalMirror_.Get(horizontal, s.devicePixelRatio);
        right = &borderVerticalMirror_.Get(vertical, s.devicePixelRatio);
    }

    QPainterPath ring;
    const bool shaped = props.AnyCurve() || (s.colours.picture && !s.colours.picture->isNull());
    if (shaped) {
        ListProperties inner = props;
        inner.CurveTopLeft = std::max(0, props.CurveTopLeft - 2 * bw);
        inner.CurveTopRight = std::max(0, props.CurveTopRight - 2 * bw);
        inner.CurveBottomLeft = std::max(0, props.CurveBottomLeft - 2 * bw);
        inner.CurveBottomRight = std::max(0, props.CurveBottomRight - 2 * bw);
        ring = OutlinePath(props, w, h)
                   .subtracted(OutlinePath(inner, w - 2 * bw, h - 2 * bw).translated(bw, bw));
    }

    // Each strip is clipped to a trapezoid so neighbours meet on the
    // diagonal at the corners. Clipping is slow, so the clipped strips are
    // kept until the border changes.
    BorderKey key;
    key.width = w;
    key.height = h;
    key.borderWidth = bw;
    key.colour1 = s.colours.border1;
    key.colour2 = s.colours.border2;
    key.middleOut = props.BorderMiddleOut;
    key.shaped = shaped;
    key.curves[0] = props.CurveTopLeft;
    key.curves[1] = props.CurveTopRight;
    key.curves[2] = props.CurveBottomLeft;
    key.curves[3] = props.CurveBottomRight;
    key.ratio = s.devicePixelRatio;
    if (!(key == borderKey_)) {
        borderKey_ = key;
        auto clipped = [&](const QPolygon& shape, const QRect& target, const QImage& image) {
            const qreal ratio = s.devicePixelRatio;
            QImage out(qRound(target.width() * ratio), qRound(target.height() * ratio),
                       QImage::Format_ARGB32_Premultiplied);
            out.setDevicePixelRatio(ratio);
            out.fill(Qt::transparent);
            QPainter sp(&out);
            sp.translate(-target.topLeft());
            QPainterPath clip;
            clip.addPolygon(shape);
            clip.closeSubpath();
            if (shaped)
                clip = clip.intersected(ring);
            sp.setClipPath(clip);
            sp.drawImage(QRectF(target), image);
            return out;
        };
        borderStrips_[0] = clipped(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w - bw, bw), QPoint(bw, bw)}),
                                   QRect(0, 0, w, bw), top);
        borderStrips_[1] = clipped(QPolygon({QPoint(0, h), QPoint(bw, h - bw), QPoint(w - bw, h - bw), QPoint(w, h)}),
                                   QRect(0, h - bw, w, bw), *bottom);
        borderStrips_[2] = clipped(QPolygon({QPoint(0, 0), QPoint(bw, bw), QPoint(bw, h - bw), QPoint(0, h)}),
                                   QRect(0, 0, bw, h), left);
        borderStrips_[3] = clipped(QPolygon({QPoint(w, 0), QPoint(w, h), QPoint(w - bw, h - bw), QPoint(w - bw, bw)}),
                                   QRect(w - bw, 0, bw, h), *right);
    }
    const QRect places[4] = {QRect(0, 0, w, bw), QRect(0, h - bw, w, bw), QRect(0, 0, bw, h), QRect(w - bw, 0, bw, h)};
    // The side strips are a pixel or two wide and hundreds tall: copied
    // straight into the device's pixels, where the painter would set up a
    // blend for each of their lines.
    StampTarget target;
    const bool direct = target.Open(p, nullptr);
    for (int i = 0; i < 4; ++i) {
        const QRect device = target.DeviceTransform().mapRect(QRectF(places[i])).toAlignedRect();
        if (direct && borderStrips_[i].size() == device.size())
            target.Blend(borderStrips_[i], device.topLeft());
        else
            p.drawImage(QRectF(places[i]), borderStrips_[i]);
    }
}

} // namespace nivra
