// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/autorepeat.h"
#include "gradientlist/itemstore.h"
#include "gradientlist/listerror.h"
#include "gradientlist/listgeometry.h"
#include "gradientlist/listnavigator.h"
#include "gradientlist/listpainter.h"
#include "gradientlist/listproperties.h"
#include "gradientlist/listpropertyinfo.h"
#include "gradientlist/listtypes.h"
#include "gradientlist/shapeahead.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace nivra {

class ListPropertyBag;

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
    // The persisted properties by their designer names, so a designer or an
    // inspector can read and set them with property()/setProperty(). Their
    // descriptions come from PropertyInfos(). Colours are 0x00BBGGRR.
    Q_PROPERTY(quint32 ArrowDownColor READ ArrowDownColor WRITE SetArrowDownColor)
    Q_PROPERTY(quint32 ArrowUpColor READ ArrowUpColor WRITE SetArrowUpColor)
    Q_PROPERTY(quint32 BackColor1 READ BackColor1 WRITE SetBackColor1)
    Q_PROPERTY(quint32 BackColor2 READ BackColor2 WRITE SetBackColor2)
    Q_PROPERTY(quint32 BorderColor1 READ BorderColor1 WRITE SetBorderColor1)
    Q_PROPERTY(quint32 BorderColor2 READ BorderColor2 WRITE SetBorderColor2)
    Q_PROPERTY(quint32 ButtonColor1 READ ButtonColor1 WRITE SetButtonColor1)
    Q_PROPERTY(quint32 ButtonColor2 READ ButtonColor2 WRITE SetButtonColor2)
    Q_PROPERTY(quint32 CheckboxArrowColor READ CheckboxArrowColor WRITE SetCheckboxArrowColor)
    Q_PROPERTY(quint32 CheckBoxColor READ CheckBoxColor WRITE SetCheckBoxColor)
    Q_PROPERTY(quint32 FocusBorderColor1 READ FocusBorderColor1 WRITE SetFocusBorderColor1)
    Q_PROPERTY(quint32 FocusBorderColor2 READ FocusBorderColor2 WRITE SetFocusBorderColor2)
    Q_PROPERTY(quint32 FocusRectColor READ FocusRectColor WRITE SetFocusRectColor)
    Q_PROPERTY(quint32 SelColor1 READ SelColor1 WRITE SetSelColor1)
    Q_PROPERTY(quint32 SelColor2 READ SelColor2 WRITE SetSelColor2)
    Q_PROPERTY(quint32 SelTextColor READ SelTextColor WRITE SetSelTextColor)
    Q_PROPERTY(quint32 TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(quint32 ThumbBorderColor READ ThumbBorderColor WRITE SetThumbBorderColor)
    Q_PROPERTY(quint32 ThumbColor1 READ ThumbColor1 WRITE SetThumbColor1)
    Q_PROPERTY(quint32 ThumbColor2 READ ThumbColor2 WRITE SetThumbColor2)
    Q_PROPERTY(quint32 TrackBarColor1 READ TrackBarColor1 WRITE SetTrackBarColor1)
    Q_PROPERTY(quint32 TrackBarColor2 READ TrackBarColor2 WRITE SetTrackBarColor2)
    Q_PROPERTY(quint32 TrackClickColor1 READ TrackClickColor1 WRITE SetTrackClickColor1)
    Q_PROPERTY(quint32 TrackClickColor2 READ TrackClickColor2 WRITE SetTrackClickColor2)
    Q_PROPERTY(quint32 DisArrowDownColor READ DisArrowDownColor WRITE SetDisArrowDownColor)
    Q_PROPERTY(quint32 DisArrowUpColor READ DisArrowUpColor WRITE SetDisArrowUpColor)
    Q_PROPERTY(quint32 DisBackColor1 READ DisBackColor1 WRITE SetDisBackColor1)
    Q_PROPERTY(quint32 DisBackColor2 READ DisBackColor2 WRITE SetDisBackColor2)
    Q_PROPERTY(quint32 DisBorderColor1 READ DisBorderColor1 WRITE SetDisBorderColor1)
    Q_PROPERTY(quint32 DisBorderColor2 READ DisBorderColor2 WRITE SetDisBorderColor2)
    Q_PROPERTY(quint32 DisButtonColor1 READ DisButtonColor1 WRITE SetDisButtonColor1)
    Q_PROPERTY(quint32 DisButtonColor2 READ DisButtonColor2 WRITE SetDisButtonColor2)
    Q_PROPERTY(quint32 DisCheckboxArrowColor READ DisCheckboxArrowColor WRITE SetDisCheckboxArrowColor)
    Q_PROPERTY(quint32 DisCheckboxColor READ DisCheckboxColor WRITE SetDisCheckboxColor)
    Q_PROPERTY(quint32 DisFocusRectColor READ DisFocusRectColor WRITE SetDisFocusRectColor)
    Q_PROPERTY(quint32 DisSelColor1 READ DisSelColor1 WRITE SetDisSelColor1)
    Q_PROPERTY(quint32 DisSelColor2 READ DisSelColor2 WRITE SetDisSelColor2)
    Q_PROPERTY(quint32 DisSelTextColor READ DisSelTextColor WRITE SetDisSelTextColor)
    Q_PROPERTY(quint32 DisTextColor READ DisTextColor WRITE SetDisTextColor)
    Q_PROPERTY(quint32 DisThumbBorderColor READ DisThumbBorderColor WRITE SetDisThumbBorderColor)
    Q_PROPERTY(quint32 DisThumbColor1 READ DisThumbColor1 WRITE SetDisThumbColor1)
    Q_PROPERTY(quint32 DisThumbColor2 READ DisThumbColor2 WRITE SetDisThumbColor2)
    Q_PROPERTY(quint32 DisTrackbarColor1 READ DisTrackbarColor1 WRITE SetDisTrackbarColor1)
    Q_PROPERTY(quint32 DisTrackbarColor2 READ DisTrackbarColor2 WRITE SetDisTrackbarColor2)
    Q_PROPERTY(float BackAngle READ BackAngle WRITE SetBackAngle)
    Q_PROPERTY(bool BackMiddleOut READ BackMiddleOut WRITE SetBackMiddleOut)
    Q_PROPERTY(bool BorderMiddleOut READ BorderMiddleOut WRITE SetBorderMiddleOut)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int CheckStyle READ CheckStyle WRITE SetCheckStyle)
    Q_PROPERTY(bool CircularGradient READ CircularGradient WRITE SetCircularGradient)
    Q_PROPERTY(int CurveTopLeft READ CurveTopLeft WRITE SetCurveTopLeft)
    Q_PROPERTY(int CurveTopRight READ CurveTopRight WRITE SetCurveTopRight)
    Q_PROPERTY(int CurveBottomLeft READ CurveBottomLeft WRITE SetCurveBottomLeft)
    Q_PROPERTY(int CurveBottomRight READ CurveBottomRight WRITE SetCurveBottomRight)
    Q_PROPERTY(int DblClickBehavior READ DblClickBehavior WRITE SetDblClickBehavior)
    Q_PROPERTY(QImage DisPicture READ DisPicture WRITE SetDisPicture)
    Q_PROPERTY(int DisPictureMode READ DisPictureMode WRITE SetDisPictureMode)
    Q_PROPERTY(bool DragEnabled READ DragEnabled WRITE SetDragEnabled)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int ItemImageSize READ ItemImageSize WRITE SetItemImageSize)
    Q_PROPERTY(QFont ListFont READ ListFont WRITE SetListFont)
    Q_PROPERTY(int MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(int NewIndex READ NewIndex WRITE SetNewIndex)
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(int PictureMode READ PictureMode WRITE SetPictureMode)
    Q_PROPERTY(bool RedrawFlag READ RedrawFlag WRITE SetRedrawFlag)
    Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE SetRightToLeft)
    Q_PROPERTY(int SelCount READ SelCount)
    Q_PROPERTY(bool ShowItemImages READ ShowItemImages WRITE SetShowItemImages)
    Q_PROPERTY(bool ShowSelectRect READ ShowSelectRect WRITE SetShowSelectRect)
    Q_PROPERTY(bool SortAsNumeric READ SortAsNumeric WRITE SetSortAsNumeric)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(int Theme READ Theme WRITE SetTheme)
    Q_PROPERTY(int TopIndex READ TopIndex)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
public:
    explicit GradientListBox(QWidget* parent = nullptr);
    ~GradientListBox() override;

    // ----- property loading ("design time") -----
    // Returns false once the control has been shown: loading is over then.
    bool BeginPropertyLoad();
    void EndPropertyLoad();
    // The stored values: read from the container's property bag as the
    // window is built (within a property load of its own when none is open;
    // ListIndex and the run-time properties are not read, a stored Theme
    // number is kept without applying its scheme), and written into it
    // (a value equal to its default is left out; ListFont's default is the
    // container's font).
    void ReadProperties(const ListPropertyBag& bag);
    void WriteProperties(ListPropertyBag& bag) const;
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
    // Each colour also by its own name: BackColor1(), SetBackColor1(v), ...
#define NIVRA_LIST_COLOUR_ACCESSORS(Name)                                   \
    quint32 Name() const { return Color(ListColor::Name); }                 \
    void Set##Name(quint32 value) { SetColor(ListColor::Name, value); }
    NIVRA_LIST_COLOUR_ACCESSORS(ArrowDownColor)
    NIVRA_LIST_COLOUR_ACCESSORS(ArrowUpColor)
    NIVRA_LIST_COLOUR_ACCESSORS(BackColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(BackColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(BorderColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(BorderColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(ButtonColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(ButtonColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(CheckboxArrowColor)
    NIVRA_LIST_COLOUR_ACCESSORS(CheckBoxColor)
    NIVRA_LIST_COLOUR_ACCESSORS(FocusBorderColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(FocusBorderColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(FocusRectColor)
    NIVRA_LIST_COLOUR_ACCESSORS(SelColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(SelColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(SelTextColor)
    NIVRA_LIST_COLOUR_ACCESSORS(TextColor)
    NIVRA_LIST_COLOUR_ACCESSORS(ThumbBorderColor)
    NIVRA_LIST_COLOUR_ACCESSORS(ThumbColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(ThumbColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(TrackBarColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(TrackBarColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(TrackClickColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(TrackClickColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisArrowDownColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisArrowUpColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisBackColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisBackColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisBorderColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisBorderColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisButtonColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisButtonColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisCheckboxArrowColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisCheckboxColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisFocusRectColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisSelColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisSelColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisSelTextColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisTextColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisThumbBorderColor)
    NIVRA_LIST_COLOUR_ACCESSORS(DisThumbColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisThumbColor2)
    NIVRA_LIST_COLOUR_ACCESSORS(DisTrackbarColor1)
    NIVRA_LIST_COLOUR_ACCESSORS(DisTrackbarColor2)
#undef NIVRA_LIST_COLOUR_ACCESSORS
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
    void SetCurveTopLeft(int value);
    void SetCurveTopRight(int value);
    void SetCurveBottomLeft(int value);
    void SetCurveBottomRight(int value);
    int DblClickBehavior() const { return props_.DblClickBehavior; }
    void SetDblClickBehavior(int value);
    bool DragEnabled() const { return props_.DragEnabled; }
    void SetDragEnabled(bool value);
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
    // Stores the number; 1..8 then apply that built-in colour scheme with
    // one repaint (Style and MultiSelect included, at any time). Other
    // numbers are only stored. The current number again changes nothing.
    void SetTheme(int value);
    // Stores the number without applying any scheme: loading stored
    // properties uses this, as the colours come from their own keys.
    void SetThemeStored(int value) { props_.Theme = value; }

    // ----- property descriptions -----
    // Every property with its type, default, description and load/save
    // rules, for designers and inspectors.
    static const QVector<ListPropertyInfo>& PropertyInfos() { return ListPropertyInfos(); }
    // The property of that name, matched without regard to case; null if none.
    static const ListPropertyInfo* PropertyInfo(const QString& name) { return FindListPropertyInfo(name); }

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
    // Carries an item's text off by drag-and-drop (DragEnabled); copies,
    // never moves. Takes the data.
    virtual void ExecItemDrag(QMimeData* data);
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
    int dragItem_ = -1;     // the item a drag from the current press would carry
    QPointF dragFrom_;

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
