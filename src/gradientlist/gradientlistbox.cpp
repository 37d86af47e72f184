// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/gradientlistbox.h"

#include "gradientlist/listaccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace nivra {

GradientListBox::GradientListBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallListAccessibility();
    // A fresh control counts as loaded with its defaults, Sorted included.
    store_.MarkLoadedSorted();
    store_.SetRedrawHook([this] { OnListRedraw(); });
    Relayout();
}

GradientListBox::~GradientListBox()
{
    store_.SetRedrawHook(nullptr);
}

// ------------------------------------------------------- property loading

bool GradientListBox::BeginPropertyLoad()
{
    if (everShown_)
        return false;
    designTime_ = true;
    return true;
}

void GradientListBox::EndPropertyLoad()
{
    if (!designTime_)
        return;
    designTime_ = false;
    store_.MarkLoadedSorted();
    store_.SetListIndexField(store_.MultiSelect() == MultiSelectMode::None ? -1 : 0);
    if (store_.ListCount() == 0)
        store_.SetVisibleRange(-1, -1);
    FullRepaint();
}

void GradientListBox::RequireDesignTime() const
{
    if (!designTime_)
        throw ListError(ListError::SetOnlyAtDesignTime);
}

void GradientListBox::RequireRunTime() const
{
    if (designTime_)
        throw ListError(ListError::SetOnlyAtRunTime);
}

// ---------------------------------------------------------------- methods

void GradientListBox::AddItem(const QString& ItemToAdd, int Index)
{
    store_.AddItem(ItemToAdd, Index);
}

void GradientListBox::RemoveItem(int Index)
{
    store_.RemoveItem(Index);
}

void GradientListBox::ReplaceItem(int Index, const QString& ItemText)
{
    store_.ReplaceItem(Index, ItemText);
}

void GradientListBox::Clear()
{
    store_.Clear();
    UpdateMask();
}

void GradientListBox::ClearOrSelect(int StartIdx, int EndIdx, bool SelectFlag)
{
    store_.ClearOrSelect(StartIdx, EndIdx, SelectFlag);
}

void GradientListBox::Sort(bool SortAscending)
{
    store_.Sort(SortAscending);
}

void GradientListBox::ReverseStringArray()
{
    store_.ReverseStringArray();
}

void GradientListBox::DisplayFrom(int ItemIndex)
{
    store_.DisplayFrom(ItemIndex);
}

int GradientListBox::FindIndex(const QString& sStringToMatch, bool CaseSensitive) const
{
    return store_.FindIndex(sStringToMatch, CaseSensitive);
}

int GradientListBox::BinarySearch(const QString& sStringToMatch, bool CaseSensitive) const
{
    (void)CaseSensitive;
    return store_.BinarySearch(sStringToMatch);
}

int GradientListBox::MouseOverIndex(double YPos) const
{
    if (!Enabled() || store_.FirstVisible() < 0)
        return -1;
    const int row = geometry_.RowAt(YPos);
    if (row < 0)
        return -1;
    const int candidate = store_.FirstVisible() + row;
    if (thumbDragging_)
        return candidate;
    if (!geometry_.InListArea(lastPos_.x(), lastPos_.y(), store_.ScrollBarShown()))
        return -1;
    if (candidate > store_.ListCount() - 1)
        return -1;
    return candidate;
}

void GradientListBox::Refresh()
{
    if (Enabled())
        update();
}

bool GradientListBox::AddImage(const QString& ImagePath)
{
    QImage image(ImagePath);
    if (image.isNull())
        return false;
    images_.push_back(image);
    return true;
}

// ---------------------------------------------------- run-time properties
//
// Every setter given the value the property already has returns at once:
// no layout, no image rebuild, no repaint. Misuse errors still come first.

namespace {

// Whether setting ListIndex to `value` would leave the selection, caret
// and anchor exactly as they are.
bool ListIndexUnchanged(const ListItemStore& s, int value)
{
    if (value != s.ListIndex())
        return false;
    if (s.StandardSingle()) {
        if (value == -1)
            return s.SelCount() == 0 && s.AnchorIndex() == -1 && s.CaretIndex() == 0;
        return s.SelCount() == 1 && s.Selected(value) && s.CaretIndex() == value && s.AnchorIndex() == value;
    }
    return value < 0 || (s.CaretIndex() == value && (s.Style() != ListStyle::CheckBox || s.AnchorIndex() == value));
}

} // namespace

void GradientListBox::SetListIndex(int value)
{
    RequireRunTime();
    if (ListIndexUnchanged(store_, value))
        return;
    store_.SetListIndex(value);
}

void GradientListBox::SetNewIndex(int value)
{
    RequireRunTime();
    store_.SetNewIndex(value);
}

bool GradientListBox::RedrawFlag() const
{
    if (designTime_)
        throw ListError(ListError::NotAvailableNow);
    return store_.RedrawFlag();
}

void GradientListBox::SetRedrawFlag(bool value)
{
    RequireRunTime();
    if (value == store_.RedrawFlag())
        return;
    if (value) {
        Relayout();
        UpdateMask();
    }
    store_.SetRedrawFlag(value);
}

// -------------------------------------------------- design-time properties

void GradientListBox::SetColor(ListColor which, OleColor value)
{
    if (props_.Colour(which) == value)
        return;
    props_.SetColour(which, value);
    FullRepaint();
}

void GradientListBox::SetBackAngle(float value)
{
    if (props_.BackAngle == value)
        return;
    props_.BackAngle = value;
    FullRepaint();
}

void GradientListBox::SetBackMiddleOut(bool value)
{
    if (props_.BackMiddleOut == value)
        return;
    props_.BackMiddleOut = value;
    FullRepaint();
}

void GradientListBox::SetBorderMiddleOut(bool value)
{
    if (props_.BorderMiddleOut == value)
        return;
    props_.BorderMiddleOut = value;
    FullRepaint();
}

void GradientListBox::SetBorderWidth(int value)
{
    const auto width = static_cast<std::int16_t>(qBound(0, value, 32767));
    if (props_.BorderWidth == width)
        return;
    props_.BorderWidth = width;
    FullRepaint();
}

void GradientListBox::SetCheckStyle(int value)
{
    if (props_.CheckStyle == value)
        return;
    props_.CheckStyle = value;
    FullRepaint();
}

void GradientListBox::SetCircularGradient(bool value)
{
    if (props_.CircularGradient == value)
        return;
    props_.CircularGradient = value;
    FullRepaint();
}

void GradientListBox::SetCurves(int topLeft, int topRight, int bottomLeft, int bottomRight)
{
    if (props_.CurveTopLeft == topLeft && props_.CurveTopRight == topRight
        && props_.CurveBottomLeft == bottomLeft && props_.CurveBottomRight == bottomRight)
        return;
    props_.CurveTopLeft = topLeft;
    props_.CurveTopRight = topRight;
    props_.CurveBottomLeft = bottomLeft;
    props_.CurveBottomRight = bottomRight;
    FullRepaint();
}

void GradientListBox::SetCurveTopLeft(int value)
{
    SetCurves(value, props_.CurveTopRight, props_.CurveBottomLeft, props_.CurveBottomRight);
}

void GradientListBox::SetCurveTopRight(int value)
{
    SetCurves(props_.CurveTopLeft, value, props_.CurveBottomLeft, props_.CurveBottomRight);
}

void GradientListBox::SetCurveBottomLeft(int value)
{
    SetCurves(props_.CurveTopLeft, props_.CurveTopRight, value, props_.CurveBottomRight);
}

void GradientListBox::SetCurveBottomRight(int value)
{
    SetCurves(props_.CurveTopLeft, props_.CurveTopRight, props_.CurveBottomLeft, value);
}

void GradientListBox::SetDblClickBehavior(int value)
{
    RequireDesignTime();
    props_.DblClickBehavior = value;
}

void GradientListBox::SetDragEnabled(bool value)
{
    props_.DragEnabled = value;
}

bool GradientListBox::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void GradientListBox::SetEnabled(bool value)
{
    if (value == Enabled())
        return;
    setEnabled(value);
}

void GradientListBox::SetItemImageSize(int value)
{
    if (props_.ItemImageSize == value)
        return;
    props_.ItemImageSize = value;
    FullRepaint();
}

QFont GradientListBox::ListFont() const
{
    return listFontSet_ ? props_.ListFont : font();
}

void GradientListBox::SetListFont(const QFont& value)
{
    // The container's font, given explicitly, draws the same: it only stops
    // following later changes of the container's font.
    const bool same = value == ListFont();
    props_.ListFont = value;
    listFontSet_ = true;
    if (!same)
        FullRepaint();
}

void GradientListBox::SetMultiSelect(int value)
{
    RequireDesignTime();
    if (props_.MultiSelect == value)
        return;
    props_.MultiSelect = value;
    store_.SetMultiSelect(static_cast<MultiSelectMode>(qBound(0, value, 2)));
}

namespace {

bool SameImage(const QImage& a, const QImage& b)
{
    return a.cacheKey() == b.cacheKey() || a == b;
}

} // namespace

void GradientListBox::SetPicture(const QImage& picture)
{
    if (SameImage(props_.Picture, picture))
        return;
    props_.Picture = picture;
    FullRepaint();
}

void GradientListBox::SetDisPicture(const QImage& picture)
{
    if (SameImage(props_.DisPicture, picture))
        return;
    props_.DisPicture = picture;
    FullRepaint();
}

int GradientListBox::PictureMode() const
{
    if (!designTime_)
        throw ListError(ListError::NotAvailableNow);
    return props_.PictureMode;
}

void GradientListBox::SetPictureMode(int value)
{
    RequireDesignTime();
    props_.PictureMode = value;
}

void GradientListBox::SetDisPictureMode(int value)
{
    if (props_.DisPictureMode == value)
        return;
    props_.DisPictureMode = value;
    FullRepaint();
}

void GradientListBox::SetRightToLeft(bool value)
{
    if (props_.RightToLeft == value)
        return;
    props_.RightToLeft = value;
    FullRepaint();
}

void GradientListBox::SetShowItemImages(bool value)
{
    if (props_.ShowItemImages == value)
        return;
    props_.ShowItemImages = value;
    store_.SetShowItemImages(value);
    FullRepaint();
}

void GradientListBox::SetShowSelectRect(bool value)
{
    if (props_.ShowSelectRect == value)
        return;
    props_.ShowSelectRect = value;
    FullRepaint();
}

void GradientListBox::SetSortAsNumeric(bool value)
{
    props_.SortAsNumeric = value;
    store_.SetSortAsNumeric(value);
}

void GradientListBox::SetSorted(bool value)
{
    // Sorted True again still sorts a list that is not known sorted since
    // loading (items may have been placed by index meanwhile).
    if (value == store_.Sorted() && (!value || store_.SortedSinceLoad()))
        return;
    props_.Sorted = value;
    store_.SetSorted(value);
}

void GradientListBox::SetStyle(int value)
{
    RequireDesignTime();
    if (props_.Style == value)
        return;
    props_.Style = value;
    store_.SetStyle(value == 1 ? ListStyle::CheckBox : ListStyle::Standard);
    Relayout();
}

void GradientListBox::SetTheme(int value)
{
    if (props_.Theme == value)
        return;
    props_.Theme = value;
    const int oldStyle = props_.Style;
    const int oldMultiSelect = props_.MultiSelect;
    if (!ApplyListThemeScheme(props_, value))
        return;
    // The scheme also sets the load-only Style and MultiSelect, at any time:
    // the store follows, and a selection of several items is cut back to
    // the one a single-selection list may hold.
    store_.SetStyle(ListStyle::Standard);
    store_.SetMultiSelect(MultiSelectMode::None);
    store_.SetSortAsNumeric(false);
    store_.SetShowItemImages(false);
    store_.SetSorted(false);
    if ((oldStyle != props_.Style || oldMultiSelect != props_.MultiSelect) && store_.SelCount() > 1)
        store_.SetListIndex(store_.ListIndex());
    FullRepaint();
}

// ---------------------------------------------------------------- layout

void GradientListBox::Relayout()
{
    ListLayoutInput in;
    in.width = width();
    in.height = height();
    in.borderWidth = props_.BorderWidth;
    in.textHeight = QFontMetrics(ListFont(), this).height();
    in.style = store_.Style();
    in.showItemImages = props_.ShowItemImages;
    in.itemImageSize = props_.ItemImageSize;
    in.rightToLeft = props_.RightToLeft;
    geometry_.SetInput(in);
    store_.SetVisibleRowCount(geometry_.VisibleRowCount());
}

void GradientListBox::FullRepaint()
{
    Relayout();
    UpdateMask();
    if (designTime_)
        update();
    else if (store_.RedrawFlag())
        store_.ListRedraw();
    // With RedrawFlag False nothing is drawn; turning it True again draws
    // everything once.
}

void GradientListBox::UpdateMask()
{
    const bool picture = !(isEnabled() ? props_.Picture : props_.DisPicture).isNull();
    if ((props_.AnyCurve() || picture) && width() > 0 && height() > 0) {
        const QPainterPath outline = ListPainter::OutlinePath(props_, width(), height());
        setMask(QRegion(outline.toFillPolygon().toPolygon()));
    } else if (!mask().isEmpty()) {
        clearMask();
    }
}

void GradientListBox::OnListRedraw()
{
    update();
    const int index = store_.ListIndex();
    if (index != lastAccessibleIndex_) {
        lastAccessibleIndex_ = index;
        NotifyListSelection(this, index);
    }
}

// -------------------------------------------------------------- painting

ListPaintState GradientListBox::PaintState(qreal devicePixelRatio) const
{
    ListPaintState s;
    s.store = &store_;
    s.geometry = &geometry_;
    s.props = &props_;
    s.itemImages = &images_;
    s.colours = ActiveColours::From(props_, isEnabled(), hasFocus_, palette());
    // Items are drawn code for code in the font the container gives. Its own
    // layout features stay on: the Hindi stand-in font chooses sign lengths
    // and joins clusters through them, where the legacy font has none.
    s.font = ListFont();
    s.focused = hasFocus_;
    s.press = press_;
    s.thumbDragging = thumbDragging_;
    if (thumbDragging_)
        s.dragThumbTop = geometry_.DragThumbTop(lastPos_.y(), grabOffset_,
                                                geometry_.ThumbLength(store_.ListCount()));
    s.devicePixelRatio = devicePixelRatio;
    return s;
}

int GradientListBox::ThumbTop() const
{
    return geometry_.ThumbTop(store_.FirstVisible(), store_.LastVisible(), store_.ListCount());
}

QRect GradientListBox::ItemRect(int index) const
{
    ListPaintState s;
    s.store = &store_;
    s.geometry = &geometry_;
    return ListPainter::RowRect(s, index);
}

bool GradientListBox::RowTextCut(int index) const
{
    ListPaintState s;
    s.store = &store_;
    s.geometry = &geometry_;
    // The list font as a painter on this widget resolves it.
    s.font = QFont(ListFont().resolve(font()), this);
    return ListPainter::TextCut(s, index);
}

void GradientListBox::PaintTo(QPainter& painter, const QRect& exposed)
{
    // Gradients follow the target's pixel density, not the screen's.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter_.Paint(painter, PaintState(ratio), exposed);
    AfterPaint();
}

void GradientListBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_.Paint(painter, PaintState(devicePixelRatioF()), event->rect());
    AfterPaint();
}

void GradientListBox::AfterPaint()
{
    // Once the user pauses, the rows around the new view get shaped.
    if (store_.FirstVisible() >= 0)
        shapeAhead_.ViewChanged(store_.FirstVisible(), geometry_.VisibleRowCount(), store_.ListCount());
}

void GradientListBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
    UpdateMask();
    if (store_.RedrawFlag())
        store_.ListRedraw();
    emit Resize();
}

void GradientListBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!everShown_) {
        everShown_ = true;
        EndPropertyLoad();
    }
}

void GradientListBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        store_.SetEnabled(Enabled());
        FullRepaint();
        break;
    case QEvent::FontChange:
        if (!listFontSet_)
            FullRepaint();
        break;
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
}

} // namespace nivra
