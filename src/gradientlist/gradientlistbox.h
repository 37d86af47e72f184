// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/autorepeat.h"
#include "gradientlist/itemstore.h"
#include "gradientlist/listerror.h"
#include "gradientlist/listgeometry.h"
#include "gradientlist/listnavigator.h"
#include "gradientlist/listpainter.h"
#include "gradientlist/listproperties.h"
#include "gradientlist/listtypes.h"
#include "gradientlist/shapeahead.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace nivra {

// The owner-drawn, skinnable word list of the dictionary windows.
//
// The items, the selection rules and the layout live in widget-free classes
// (ListItemStore, ListNavigator, ListGeometry); this widget paints them and
// routes input. Misuse raises ListError with its number (9, 382, 387, 393).
//
// Properties that may only be set while a form's properties are loaded
// (Style, MultiSelect, DblClickBehavior, PictureMode) are set between
// BeginPropertyLoad() and EndPropertyLoad(); ListIndex, NewIndex and
// RedrawFlag must not be touched in that window.
//
// Events pass their arguments by reference; connect with a direct
// connection and change KeyAscii in place if needed:
//     connect(list, &GradientListBox::KeyPress, this, [](int& KeyAscii) { ... });
//
// A window sets up its list once, before showing it:
//     auto* cmbmain = new GradientListBox(this);
//     cmbmain->BeginPropertyLoad();
//     cmbmain->SetDblClickBehavior(0);                      // raise DblClick
//     cmbmain->SetColor(ListColor::BackColor1, 0xFFFFFF);   // 0x00BBGGRR
//     cmbmain->SetListFont(QFont("Kruti Dev 010", 14, QFont::Bold));
//     cmbmain->EndPropertyLoad();
// and fills it with RedrawFlag False, AddItem(word, k) for k = 0, 1, ...,
// RedrawFlag True, then ListIndex 0. Keyboard moves raise no Click; the
// window reacts to KeyDown, which comes after the list has moved.
class GradientListBox : public QWidget {
    Q_OBJECT
public:
    explicit GradientListBox(QWidget* parent = nullptr);
    ~GradientListBox() override;

    // ----- property loading ("design time") -----
    // Returns false once the control has been shown: loading is over then.
    bool BeginPropertyLoad();
    void EndPropertyLoad();
    bool IsDesignTime() const { return designTime_; }

    // ----- methods -----
    void AddItem(const QString& ItemToAdd, int Index = -1);
    void RemoveItem(int Index);
    // The item's text replaced where it stands (see ListItemStore::ReplaceItem).
    void ReplaceItem(int Index, const QString& ItemText);
    void Clear();
    void ClearOrSelect(int StartIdx = -1, int EndIdx = -1, bool SelectFlag = false);
    void Sort(bool SortAscending = true);
    void ReverseStringArray();
    void DisplayFrom(int ItemIndex);
    int FindIndex(const QString& sStringToMatch, bool CaseSensitive = false) const;
    // First item in list order that begins with the text (case-sensitive);
    // 0 when none does. CaseSensitive is accepted and not used.
    int BinarySearch(const QString& sStringToMatch, bool CaseSensitive = false) const;
    int MouseOverIndex(double YPos) const;
    void Refresh();
    bool AddImage(const QString& ImagePath);

    // ----- run-time properties -----
    QString List(int Index) const { return store_.List(Index); }
    int ListCount() const { return store_.ListCount(); }
    int ListIndex() const { return store_.ListIndex(); }
    void SetListIndex(int value);
    QString Text() const { return store_.Text(); }
    int TopIndex() const { return store_.TopIndex(); }
    int NewIndex() const { return store_.NewIndex(); }
    void SetNewIndex(int value);
    int SelCount() const { return store_.SelCount(); }
    bool Selected(int Index) const { return store_.Selected(Index); }
    void SetSelected(int Index, bool value) { store_.SetSelected(Index, value); }
    qint32 ItemData(int Index) const { return store_.ItemData(Index); }
    void SetItemData(int Index, qint32 value) { store_.SetItemData(Index, value); }
    qint32 ImageIndex(int Index) const { return store_.ImageIndex(Index); }
    void SetImageIndex(int Index, qint32 value) { store_.SetImageIndex(Index, value); }
    bool RedrawFlag() const;
    void SetRedrawFlag(bool value);
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }

    // ----- design-time properties -----
    OleColor Color(ListColor which) const { return props_.Colour(which); }
    void SetColor(ListColor which, OleColor value);
    float BackAngle() const { return props_.BackAngle; }
    void SetBackAngle(float value);
    bool BackMiddleOut() const { return props_.BackMiddleOut; }
    void SetBackMiddleOut(bool value);
    bool BorderMiddleOut() const { return props_.BorderMiddleOut; }
    void SetBorderMiddleOut(bool value);
    int BorderWidth() const { return props_.BorderWidth; }
    void SetBorderWidth(int value);
    int CheckStyle() const { return props_.CheckStyle; }
    void SetCheckStyle(int value);
    bool CircularGradient() const { return props_.CircularGradient; }
    void SetCircularGradient(bool value);
    int CurveTopLeft() const { return props_.CurveTopLeft; }
    int CurveTopRight() const { return props_.CurveTopRight; }
    int CurveBottomLeft() const { return props_.CurveBottomLeft; }
    int CurveBottomRight() const { return props_.CurveBottomRight; }
    void SetCurves(int topLeft, int topRight, int bottomLeft, int bottomRight);
    int DblClickBehavior() const { return props_.DblClickBehavior; }
    void SetDblClickBehavior(int value);
    bool DragEnabled() const { return props_.DragEnabled; }
    void SetDragEnabled(bool value) { props_.DragEnabled = value; }
    bool Enabled() const;
    void SetEnabled(bool value);
    int ItemImageSize() const { return props_.ItemImageSize; }
    void SetItemImageSize(int value);
    QFont ListFont() const;
    void SetListFont(const QFont& font);
    int MultiSelect() const { return static_cast<int>(store_.MultiSelect()); }
    void SetMultiSelect(int value);
    QImage Picture() const { return props_.Picture; }
    void SetPicture(const QImage& picture);
    QImage DisPicture() const { return props_.DisPicture; }
    void SetDisPicture(const QImage& picture);
    int PictureMode() const;
    void SetPictureMode(int value);
    int DisPictureMode() const { return props_.DisPictureMode; }
    void SetDisPictureMode(int value);
    bool RightToLeft() const { return props_.RightToLeft; }
    void SetRightToLeft(bool value);
    bool ShowItemImages() const { return props_.ShowItemImages; }
    void SetShowItemImages(bool value);
    bool ShowSelectRect() const { return props_.ShowSelectRect; }
    void SetShowSelectRect(bool value);
    bool SortAsNumeric() const { return props_.SortAsNumeric; }
    void SetSortAsNumeric(bool value);
    bool Sorted() const { return store_.Sorted(); }
    void SetSorted(bool value);
    int Style() const { return static_cast<int>(store_.Style()); }
    void SetStyle(int value);
    int Theme() const { return props_.Theme; }

    // ----- state for painting, tests and accessibility -----
    const ListItemStore& Store() const { return store_; }
    const ListGeometry& Geometry() const { return geometry_; }
    int VisibleRowCount() const { return geometry_.VisibleRowCount(); }
    int TextHeight() const { return geometry_.Input().textHeight; }
    PressMode CurrentPressMode() const { return press_; }
    // Row rectangle of a visible item; empty when the item is not shown.
    QRect ItemRect(int index) const;
    // Whether a visible item's text is wider than its row's text cell, so
    // the row shows it cut; such a row's tooltip gives the whole text.
    bool RowTextCut(int index) const;
    // Paints the control as it stands, e.g. into an offscreen image.
    void PaintTo(QPainter& painter, const QRect& exposed);
    // Whether a row text is shaped and ready to draw, how many are, and
    // whether more are being shaped while idle (tests and benchmarks).
    bool RowTextShaped(const QString& text) const { return painter_.TextShaped(text); }
    int ShapedRowTexts() const { return painter_.Texts().Size(); }
    bool ShapingAhead() const { return shapeAhead_.Busy(); }
    // How an item's text reads to people outside the painted list (screen
    // readers, tooltips): a list whose items are font codes gives the real
    // characters here. Unset, items read as they are stored.
    using ReadableTextFn = std::function<QString(const QString&)>;
    void SetReadableText(ReadableTextFn readable) { readable_ = std::move(readable); }
    QString ReadableText(const QString& itemText) const { return readable_ ? readable_(itemText) : itemText; }
    // Replaces the millisecond clock of the auto-repeat (tests).
    void SetRepeatClock(AutoRepeat::Clock clock) { repeat_.SetClock(std::move(clock)); }

Q_SIGNALS:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void Resize();
    void MouseEnter();
    void MouseLeave();
    // The container's focus events.
    void GotFocus();
    void LostFocus();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnListRedraw();
    void Relayout();
    void FullRepaint();
    void UpdateMask();
    void RequireDesignTime() const;
    void RequireRunTime() const;
    ListPaintState PaintState(qreal devicePixelRatio) const;
    void AfterPaint();
    int ThumbTop() const;

    // input, in gradientlistinput.cpp
    void HandlePress(QMouseEvent* event);
    void StartButtonRepeat(int step);
    void StartTrackRepeat(bool down);
    void StartThumbDrag(double y);
    void UpdateEdgeScroll();
    AutoRepeat::Outcome ButtonRepeatStep(int step);
    AutoRepeat::Outcome TrackRepeatStep(bool down);
    AutoRepeat::Outcome ThumbDragStep();
    AutoRepeat::Outcome EdgeScrollStep();
    void EndPress();
    static int MouseButtonOf(Qt::MouseButtons buttons);
    static int ShiftOf(Qt::KeyboardModifiers modifiers);

    ListItemStore store_;
    ListNavigator navigator_{store_};
    ListGeometry geometry_;
    ListProperties props_;
    ListPainter painter_;
    ShapeAhead shapeAhead_{[this](int index) {
        if (index < store_.ListCount())
            painter_.PrepareText(store_.List(index), true);
    }};
    AutoRepeat repeat_;
    std::vector<QImage> images_;

    bool designTime_ = false;
    bool everShown_ = false;
    bool listFontSet_ = false;
    int lastAccessibleIndex_ = -2;
    ReadableTextFn readable_;

    // interaction state
    QPointF lastPos_{-1, -1};
    HitArea hit_ = HitArea::None;
    PressMode press_ = PressMode::None;
    bool rightButton_ = false;
    bool shiftDown_ = false;
    bool ctrlDown_ = false;
    bool thumbDragging_ = false;
    double grabY_ = 0;
    double grabOffset_ = 0;
    bool hasFocus_ = false;
    bool inside_ = false;
    int edgeDirection_ = 0;
    int lastDragItem_ = -1;
    bool pressedHere_ = false;
    bool suppressClick_ = false;
    int wheelRemainder_ = 0;
    // MouseDown of a scroll-bar press waits until the button is released.
    bool mouseDownPending_ = false;
    int pendingButton_ = 0;
    int pendingShift_ = 0;
    float pendingX_ = 0;
    float pendingY_ = 0;
};

} // namespace nivra
