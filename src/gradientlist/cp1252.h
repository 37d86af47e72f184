// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace nivra {

// The characters of the bytes 128..159 in Windows-1252, the form in which
// text of 8-bit fonts (Kruti Dev) carries its upper codes inside a QString.
// The five bytes Windows-1252 leaves undefined carry the C1 control
// character of the same value. Every other byte is the Latin-1 character of
// the same value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace nivra
