// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRgb>

#include <array>
#include <cstdint>

namespace nivra {

// Colours are kept as the container stores them: OLE colours, blue, green
// and red bytes from high to low (0x00BBGGRR), or 0x8000xxxx for a system
// colour.
using OleColor = std::uint32_t;

// Every colour property, in the order of the property set.
enum class ListColor : int {
    ArrowDownColor,
    ArrowUpColor,
    BackColor1,
    BackColor2,
    BorderColor1,
    BorderColor2,
    ButtonColor1,
    ButtonColor2,
    CheckboxArrowColor,
    CheckBoxColor,
    FocusBorderColor1,
    FocusBorderColor2,
    FocusRectColor,
    SelColor1,
    SelColor2,
    SelTextColor,
    TextColor,
    ThumbBorderColor,
    ThumbColor1,
    ThumbColor2,
    TrackBarColor1,
    TrackBarColor2,
    TrackClickColor1,
    TrackClickColor2,
    DisArrowDownColor,
    DisArrowUpColor,
    DisBackColor1,
    DisBackColor2,
    DisBorderColor1,
    DisBorderColor2,
    DisButtonColor1,
    DisButtonColor2,
    DisCheckboxArrowColor,
    DisCheckboxColor,
    DisFocusRectColor,
    DisSelColor1,
    DisSelColor2,
    DisSelTextColor,
    DisTextColor,
    DisThumbBorderColor,
    DisThumbColor1,
    DisThumbColor2,
    DisTrackbarColor1,
    DisTrackbarColor2,
    Count
};
constexpr int ListColorCount = static_cast<int>(ListColor::Count);

// Property name as the container's property set keys it.
const char* ListColorName(ListColor colour);
OleColor DefaultListColor(ListColor colour);

// Turns an OLE colour into RGB; system colours come from the palette.
// A colour that cannot be translated becomes -1 (all bits set).
QRgb TranslateOleColor(OleColor colour, const QPalette& palette);

// The design-time properties with their defaults. Run-time state
// (ListIndex, RedrawFlag, the items) lives in the item store.
struct ListProperties {
    std::array<OleColor, ListColorCount> colours{};

    float BackAngle = 45.0f;
    bool BackMiddleOut = true;
    bool BorderMiddleOut = true;
    std::int16_t BorderWidth = 1;
    int CheckStyle = 1;
    bool CircularGradient = false;
    int CurveTopLeft = 0;
    int CurveTopRight = 0;
    int CurveBottomLeft = 0;
    int CurveBottomRight = 0;
    int DblClickBehavior = 1;
    QImage DisPicture;
    int DisPictureMode = 0;
    bool DragEnabled = false;
    int ItemImageSize = 0;
    QFont ListFont; // the container's font unless set
    int MultiSelect = 0;
    QImage Picture;
    int PictureMode = 0;
    bool RightToLeft = false;
    bool ShowItemImages = false;
    bool ShowSelectRect = true;
    bool SortAsNumeric = false;
    bool Sorted = true;
    int Style = 0;
    int Theme = 2;
    QString Text; // kept for saving only; reading Text gives the selected item

    ListProperties();

    OleColor Colour(ListColor c) const { return colours[static_cast<size_t>(c)]; }
    void SetColour(ListColor c, OleColor v) { colours[static_cast<size_t>(c)] = v; }
    bool AnyCurve() const
    {
        return CurveTopLeft || CurveTopRight || CurveBottomLeft || CurveBottomRight;
    }
};

// The colours drawing actually uses: the normal or the disabled set, with
// the focus border pair while focused. Refilled, never read piecemeal from
// the properties, so a state change recolours everything at once.
struct ActiveColours {
    QRgb arrowDown = 0, arrowUp = 0;
    QRgb back1 = 0, back2 = 0;
    QRgb border1 = 0, border2 = 0;
    QRgb button1 = 0, button2 = 0;
    QRgb tickMark = 0, tickBox = 0;
    QRgb focusRect = 0;
    QRgb sel1 = 0, sel2 = 0, selText = 0, text = 0;
    QRgb thumbBorder = 0, thumb1 = 0, thumb2 = 0;
    QRgb track1 = 0, track2 = 0;
    QRgb trackClick1 = 0, trackClick2 = 0;
    const QImage* picture = nullptr;
    int pictureMode = 0;

    static ActiveColours From(const ListProperties& props, bool enabled, bool focused,
                              const QPalette& palette);
};

} // namespace nivra
