// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listproperties.h"

namespace nivra {

namespace {

struct ColourEntry {
    const char* name;
    OleColor fallback;
};

// Defaults as 0x00BBGGRR.
constexpr ColourEntry Colours[ListColorCount] = {
    {"ArrowDownColor", 0x000000},      {"ArrowUpColor", 0xE0E0E0},
    {"BackColor1", 0x606060},          {"BackColor2", 0xE0E0E0},
    {"BorderColor1", 0x000000},        {"BorderColor2", 0x000000},
    {"ButtonColor1", 0x000000},        {"ButtonColor2", 0xC0C0C0},
    {"CheckboxArrowColor", 0x000000},  {"CheckBoxColor", 0x000000},
    {"FocusBorderColor1", 0x000000},   {"FocusBorderColor2", 0x000000},
    {"FocusRectColor", 0x000000},      {"SelColor1", 0xC0FFFF},
    {"SelColor2", 0xC0FFFF},           {"SelTextColor", 0x000000},
    {"TextColor", 0x000000},           {"ThumbBorderColor", 0xE0E0E0},
    {"ThumbColor1", 0x000000},         {"ThumbColor2", 0x909090},
    {"TrackBarColor1", 0x606060},      {"TrackBarColor2", 0xE0E0E0},
    {"TrackClickColor1", 0x000000},    {"TrackClickColor2", 0xE0E0E0},
    {"DisArrowDownColor", 0xC0C0C0},   {"DisArrowUpColor", 0xC0C0C0},
    {"DisBackColor1", 0x808080},       {"DisBackColor2", 0xC0C0C0},
    {"DisBorderColor1", 0x000000},     {"DisBorderColor2", 0x000000},
    {"DisButtonColor1", 0x404040},     {"DisButtonColor2", 0x808080},
    {"DisCheckboxArrowColor", 0x000000}, {"DisCheckboxColor", 0x000000},
    {"DisFocusRectColor", 0x808080},   {"DisSelColor1", 0x808080},
    {"DisSelColor2", 0xC0C0C0},        {"DisSelTextColor", 0x808080},
    {"DisTextColor", 0x404040},        {"DisThumbBorderColor", 0x808080},
    {"DisThumbColor1", 0x404040},      {"DisThumbColor2", 0x808080},
    {"DisTrackbarColor1", 0x808080},   {"DisTrackbarColor2", 0xC0C0C0},
};

} // namespace

const char* ListColorName(ListColor colour)
{
    return Colours[static_cast<int>(colour)].name;
}

OleColor DefaultListColor(ListColor colour)
{
    return Colours[static_cast<int>(colour)].fallback;
}

ListProperties::ListProperties()
{
    for (int i = 0; i < ListColorCount; ++i)
        colours[static_cast<size_t>(i)] = Colours[i].fallback;
}

QRgb TranslateOleColor(OleColor colour, const QPalette& palette)
{
    constexpr QRgb Untranslatable = 0xFFFFFFFFu;
    if ((colour & 0xFF000000u) == 0)
        return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    if ((colour & 0xFF000000u) != 0x80000000u)
        return Untranslatable;
    // The classic system-colour indices, mapped to the desktop's palette.
    QPalette::ColorRole role;
    switch (colour & 0xFFFFFFu) {
    case 1: case 2: case 3: case 9: case 10: case 11: case 27: case 28:
        role = QPalette::Highlight; break; // captions and borders
    case 0: case 4: case 12: case 15: case 22:
        role = QPalette::Button; break;
    case 5:
        role = QPalette::Base; break;
    case 6: case 16:
        role = QPalette::Mid; break;
    case 7: case 8: case 18:
        role = QPalette::Text; break;
    case 13:
        role = QPalette::Highlight; break;
    case 14:
        role = QPalette::HighlightedText; break;
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text).rgb();
    case 19:
        role = QPalette::ButtonText; break;
    case 20:
        role = QPalette::Light; break;
    case 21:
        role = QPalette::Shadow; break;
    case 23:
        role = QPalette::ToolTipText; break;
    case 24:
        role = QPalette::ToolTipBase; break;
    default:
        return Untranslatable;
    }
    return palette.color(QPalette::Active, role).rgb();
}

ActiveColours ActiveColours::From(const ListProperties& p, bool enabled, bool focused,
                                  const QPalette& palette)
{
    auto c = [&](ListColor normal, ListColor disabled) {
        return TranslateOleColor(p.Colour(enabled ? normal : disabled), palette);
    };
    using L = ListColor;
    ActiveColours a;
    a.arrowDown = c(L::ArrowDownColor, L::DisArrowDownColor);
    a.arrowUp = c(L::ArrowUpColor, L::DisArrowUpColor);
    a.back1 = c(L::BackColor1, L::DisBackColor1);
    a.back2 = c(L::BackColor2, L::DisBackColor2);
    if (enabled && focused) {
        a.border1 = c(L::FocusBorderColor1, L::DisBorderColor1);
        a.border2 = c(L::FocusBorderColor2, L::DisBorderColor2);
    } else {
        a.border1 = c(L::BorderColor1, L::DisBorderColor1);
        a.border2 = c(L::BorderColor2, L::DisBorderColor2);
    }
    a.button1 = c(L::ButtonColor1, L::DisButtonColor1);
    a.button2 = c(L::ButtonColor2, L::DisButtonColor2);
    a.tickMark = c(L::CheckboxArrowColor, L::DisCheckboxArrowColor);
    a.tickBox = c(L::CheckBoxColor, L::DisCheckboxColor);
    a.focusRect = c(L::FocusRectColor, L::DisFocusRectColor);
    a.sel1 = c(L::SelColor1, L::DisSelColor1);
    a.sel2 = c(L::SelColor2, L::DisSelColor2);
    a.selText = c(L::SelTextColor, L::DisSelTextColor);
    a.text = c(L::TextColor, L::DisTextColor);
    a.thumbBorder = c(L::ThumbBorderColor, L::DisThumbBorderColor);
    a.thumb1 = c(L::ThumbColor1, L::DisThumbColor1);
    a.thumb2 = c(L::ThumbColor2, L::DisThumbColor2);
    a.track1 = c(L::TrackBarColor1, L::DisTrackbarColor1);
    a.track2 = c(L::TrackBarColor2, L::DisTrackbarColor2);
    a.trackClick1 = TranslateOleColor(p.Colour(L::TrackClickColor1), palette);
    a.trackClick2 = TranslateOleColor(p.Colour(L::TrackClickColor2), palette);
    a.picture = enabled ? &p.Picture : &p.DisPicture;
    a.pictureMode = enabled ? p.PictureMode : p.DisPictureMode;
    return a;
}

} // namespace nivra
