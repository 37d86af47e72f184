// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listpropertyinfo.h"

#include <QFont>
#include <QImage>

namespace nivra {

namespace {

// What the designer shows for each colour, in ListColor order.
constexpr const char* ColourDescriptions[ListColorCount] = {
    "The color of the scrollbar up/down arrow symbols when scrollbar buttons are clicked down.", // ArrowDownColor
    "The color of the scrollbar up/down arrow symbols when scrollbar buttons are not clicked down (default state).", // ArrowUpColor
    "The first color of the listbox background gradient.", // BackColor1
    "The second color of the listbox background gradient.", // BackColor2
    "The first gradient color of the GradientListBox border.", // BorderColor1
    "The second gradient color of the GradientListBox border.", // BorderColor2
    "The first gradient color of the scrollbar up/down buttons.", // ButtonColor1
    "The second gradient color of the scrollbar up/down buttons.", // ButtonColor2
    "The color of the checkbox arrow, tick or 'X' when .Style property is set to Checkbox.", // CheckboxArrowColor
    "The color of the checkbox border when the .Style property is set to Checkbox.", // CheckBoxColor
    "first border gradient colour while the control has the focus", // FocusBorderColor1
    "second border gradient colour while the control has the focus", // FocusBorderColor2
    "The color of the listitem focus rectangle.", // FocusRectColor
    "The first gradient color of the listitem selection bar.", // SelColor1
    "The second gradient color of the listitem selection bar.", // SelColor2
    "The color of listitem text covered by selection bar.", // SelTextColor
    "The color of non-selected listitem text.", // TextColor
    "The color of the scrollbar thumb border.", // ThumbBorderColor
    "The first gradient color of the scrollbar thumb.", // ThumbColor1
    "The second gradient color of the scrollbar thumb.", // ThumbColor2
    "The first gradient color of the vertical scrollbar trackbar.", // TrackBarColor1
    "The second gradient color of the vertical scrollbar trackbar.", // TrackBarColor2
    "First gradient color of portion of scroll track above or below thumb when it is clicked.", // TrackClickColor1
    "Second gradient color of portion of scroll track above or below thumb when it is clicked.", // TrackClickColor2
    "arrow colour of a pressed button when disabled", // DisArrowDownColor
    "arrow colour when disabled", // DisArrowUpColor
    "The first color of the background gradient when the control is disabled.", // DisBackColor1
    "The second color of the background gradient when the control is disabled.", // DisBackColor2
    "The first color of the border gradient when the control is disabled.", // DisBorderColor1
    "The second color of the border gradient when the control is disabled.", // DisBorderColor2
    "The first color of the scrollbar buttons gradient when the control is disabled.", // DisButtonColor1
    "The second color of the scrollbar buttons gradient when the control is disabled.", // DisButtonColor2
    "tick-mark colour when disabled", // DisCheckboxArrowColor
    "The color of .Checkbox mode checkbox border when control is disabled.", // DisCheckboxColor
    "The color of the listitem focus rectangle when control is disabled.", // DisFocusRectColor
    "The first gradient color of the listitem selection bar when control is disabled.", // DisSelColor1
    "The second gradient color of the listitem selection bar when control is disabled.", // DisSelColor2
    "The color of listitem with selection bar when control is disabled.", // DisSelTextColor
    "listitem text color when control is disabled.", // DisTextColor
    "Color of scrollbar thumb border when control is disabled.", // DisThumbBorderColor
    "First color of scrollbar thumb gradient when control is disabled.", // DisThumbColor1
    "Second color of scrollbar thumb gradient when control is disabled.", // DisThumbColor2
    "First color of scrollbar trackbar gradient when control is disabled.", // DisTrackbarColor1
    "Second color of scrollbar trackbar gradient when control is disabled.", // DisTrackbarColor2
};

struct OtherProperty {
    const char* name;
    ListPropertyType type;
    QVariant (*fallback)();
    const char* description;
    unsigned flags;
};

using T = ListPropertyType;
constexpr unsigned P = PropertyPersisted;
constexpr unsigned Design = PropertyPersisted | PropertyDesignTimeOnly;
constexpr unsigned Run = PropertyPersisted | PropertyRunTimeOnly;

template <int V> QVariant IntOf() { return QVariant(V); }
template <bool V> QVariant BoolOf() { return QVariant(V); }
QVariant Angle45() { return QVariant(45.0f); }
QVariant NoPicture() { return QVariant::fromValue(QImage()); }
QVariant NoFont() { return QVariant(); }
QVariant EmptyText() { return QVariant(QString()); }

const OtherProperty Others[] = {
    {"BackAngle", T::Single, Angle45, "The angle of the listbox background gradient.", P},
    {"BackMiddleOut", T::Boolean, BoolOf<true>,
     "Allows the background gradient to be middle-out (Color 1> Color 2 > Color 1).", P},
    {"BorderMiddleOut", T::Boolean, BoolOf<true>,
     "Allows the border gradient to be middle-out (Color 1> Color 2 > Color 1).", P},
    {"BorderWidth", T::Integer16, IntOf<1>, "The width, in pixels, of the GradientListBox border.", P},
    {"CheckStyle", T::Integer32, IntOf<1>,
     "The style of the listitem selected indicator in Checkbox mode: Tick, Check or Arrow.", P},
    {"CircularGradient", T::Boolean, BoolOf<false>,
     "If True, control background gradient is displayed in circular (radiant) fashion as opposed to linear.", P},
    {"CurveTopLeft", T::Integer32, IntOf<0>,
     "The amount of curve of the top left corner of the ListBox. Only valid if BorderWidth property is <= 2 (pixels).", P},
    {"CurveTopRight", T::Integer32, IntOf<0>,
     "The amount of curve of the top right corner of the ListBox. Only valid if BorderWidth property is <= 2 (pixels).", P},
    {"CurveBottomLeft", T::Integer32, IntOf<0>,
     "The amount of curve of the bottom left corner of the ListBox. Only valid if BorderWidth property is <= 2 (pixels).", P},
    {"CurveBottomRight", T::Integer32, IntOf<0>,
     "The amount of curve of the bottom right corner of the ListBox. Only valid if BorderWidth property is <= 2 (pixels).", P},
    {"DblClickBehavior", T::Integer32, IntOf<1>,
     "Allows user to determine mouse left-double-click behavior: Either return a DblClick event or two rapid single click events.",
     Design},
    {"DisPicture", T::Picture, NoPicture, "The background image to use when control is disabled.", P},
    {"DisPictureMode", T::Integer32, IntOf<0>,
     "The image display mode to use when control is disabled (normal, stretched or tiled).", P},
    {"DragEnabled", T::Boolean, BoolOf<false>, "If True, drag-and drop of listitems is enabled.", P},
    {"Enabled", T::Boolean, BoolOf<true>, "Allows user to enable or disable the control.", P},
    {"ItemImageSize", T::Integer32, IntOf<0>,
     "If 0, listitem image width/height is the same as the height of item text.  Otherwise specifies height and width of listitem image.",
     P},
    {"ListFont", T::Font, NoFont, "The font used to display listitem text.", P},
    {"MultiSelect", T::Integer32, IntOf<0>, "The listitem multiple selection mode  (None, Simple, or Extended).",
     Design},
    {"NewIndex", T::Integer32, IntOf<-1>, "index of the item added last", Run},
    {"Picture", T::Picture, NoPicture, "The bitmap to display in lieu of a gradient in the ListBox background.", P},
    {"PictureMode", T::Integer32, IntOf<0>,
     "The method used to render the background image: Normal, Stretched or Tiled.", Design},
    {"RedrawFlag", T::Boolean, BoolOf<true>, "run time only", Run},
    {"RightToLeft", T::Boolean, BoolOf<false>,
     "If True, GradientListBox graphics and text are arranged to provide a natural feel for those users whose written language is read from right to left.",
     P},
    {"SelCount", T::Integer32, IntOf<0>, "number of selected items", P},
    {"ShowItemImages", T::Boolean, BoolOf<false>,
     "If True, listitem images (small bitmaps or icons) can be loaded and assigned to listitems.", P},
    {"ShowSelectRect", T::Boolean, BoolOf<true>, "If True, listitem focus rectangle is displayed.", P},
    {"SortAsNumeric", T::Boolean, BoolOf<false>,
     "If True, listitems are sorted in numerical order (numbers sort improperly as strings otherwise).", P},
    {"Sorted", T::Boolean, BoolOf<true>, "When True, ListBox items are automatically maintained in ascending order.",
     P},
    {"Style", T::Integer32, IntOf<0>,
     "Sets the display and operation of the ListBox to either Standard or CheckBox styles.  CheckBox style supercedes all .MultiSelect operation modes.",
     Design},
    {"Text", T::String, EmptyText, "The text of the most recently selected listitem.", P},
    {"Theme", T::Integer32, IntOf<2>,
     "Selects a color scheme to apply to the control.  Eight schemes are built in; user may add more.", P},
    {"TopIndex", T::Integer32, IntOf<0>, "index of the first visible item", P},
    {"ListIndex", T::Integer32, IntOf<-1>, "The index of the most recently selected list item.",
     Run | PropertyWrittenNotRead},
};

QVector<ListPropertyInfo> BuildInfos()
{
    QVector<ListPropertyInfo> infos;
    infos.reserve(ListColorCount + int(std::size(Others)));
    for (int i = 0; i < ListColorCount; ++i) {
        const auto colour = static_cast<ListColor>(i);
        infos.push_back({QString::fromLatin1(ListColorName(colour)), ListPropertyType::Colour,
                         QVariant(quint32(DefaultListColor(colour))),
                         QString::fromLatin1(ColourDescriptions[i]), PropertyPersisted});
    }
    for (const OtherProperty& o : Others)
        infos.push_back({QString::fromLatin1(o.name), o.type, o.fallback(), QString::fromLatin1(o.description),
                         o.flags});
    return infos;
}

// One row of the scheme table: the colours it sets and their value in
// schemes 1 to 8 (0x00BBGGRR).
struct SchemeRow {
    ListColor targets[5];
    int targetCount;
    OleColor values[ListThemeSchemeCount];
};

using C = ListColor;
constexpr SchemeRow SchemeRows[] = {
    {{C::ArrowDownColor}, 1, {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x800080, 0x008080, 0x004080}},
    {{C::ArrowUpColor}, 1, {0xFFFF00, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF00FF, 0x00FFFF, 0xC0E0FF}},
    {{C::BackColor1}, 1, {0x808000, 0x606060, 0xC00000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
    {{C::BackColor2}, 1, {0xFFFF80, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
    {{C::BorderColor1, C::ButtonColor1, C::FocusBorderColor1, C::ThumbColor1, C::TrackClickColor1}, 5, {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
    {{C::BorderColor2}, 1, {0xFFFF00, 0xE0E0E0, 0xFF8080, 0x8080FF, 0x80FF80, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
    {{C::ButtonColor2}, 1, {0x808000, 0xC0C0C0, 0xFF8080, 0x8080FF, 0x80FF80, 0x800080, 0x008080, 0x0080FF}},
    {{C::CheckboxArrowColor, C::CheckBoxColor}, 2, {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x000000}},
    {{C::FocusBorderColor2}, 1, {0xC0C000, 0x808080, 0xFF0000, 0x0000FF, 0x00C000, 0xC000C0, 0x00C0C0, 0x0080FF}},
    {{C::FocusRectColor}, 1, {0xFFFFC0, 0xFFFFFF, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
    {{C::SelColor1, C::SelColor2}, 2, {0x808000, 0x404040, 0x800000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
    {{C::SelTextColor}, 1, {0xFFFFC0, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
    {{C::ThumbBorderColor}, 1, {0xFFFF00, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF00FF, 0x00FFFF, 0x0080FF}},
    {{C::ThumbColor2}, 1, {0x808000, 0x909090, 0xFF8080, 0x8080FF, 0x00FF00, 0x800080, 0x008080, 0x0040C0}},
    {{C::TrackBarColor1}, 1, {0x808000, 0x606060, 0x800000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
    {{C::TrackBarColor2}, 1, {0xFFFFC0, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
    {{C::TrackClickColor2}, 1, {0xFFFF80, 0xE0E0E0, 0xFF8080, 0x8080FF, 0x80FF80, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
};

} // namespace

const QVector<ListPropertyInfo>& ListPropertyInfos()
{
    static const QVector<ListPropertyInfo> infos = BuildInfos();
    return infos;
}

const ListPropertyInfo* FindListPropertyInfo(QStringView name)
{
    for (const ListPropertyInfo& info : ListPropertyInfos()) {
        if (name.compare(info.name, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

bool ApplyListThemeScheme(ListProperties& p, int theme)
{
    if (theme < 1 || theme > ListThemeSchemeCount)
        return false;
    const int column = theme - 1;
    // Disabled colours go back to their defaults, four of them to black.
    for (int i = static_cast<int>(C::DisArrowDownColor); i < ListColorCount; ++i)
        p.SetColour(static_cast<C>(i), DefaultListColor(static_cast<C>(i)));
    for (C c : {C::DisBorderColor1, C::DisBorderColor2, C::DisCheckboxArrowColor, C::DisCheckboxColor})
        p.SetColour(c, 0x000000);
    p.SetColour(C::TextColor, 0x000000);
    for (const SchemeRow& row : SchemeRows) {
        for (int k = 0; k < row.targetCount; ++k)
            p.SetColour(row.targets[k], row.values[column]);
    }
    p.Picture = QImage();
    p.DisPicture = QImage();
    p.BackAngle = 45.0f;
    p.BackMiddleOut = true;
    p.BorderMiddleOut = true;
    p.BorderWidth = 16;
    p.CheckStyle = 1;
    p.ShowSelectRect = true;
    p.CircularGradient = false;
    p.CurveTopLeft = p.CurveTopRight = p.CurveBottomLeft = p.CurveBottomRight = 0;
    p.MultiSelect = 0;
    p.RightToLeft = false;
    p.SortAsNumeric = false;
    p.ShowItemImages = false;
    p.Sorted = false;
    p.Style = 0;
    return true;
}

} // namespace nivra
