// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/listproperties.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>

namespace nivra {

// How a property's value is typed in the container's form data.
enum class ListPropertyType {
    Colour,    // 32-bit OLE colour, 0x00BBGGRR
    Single,    // floating point
    Boolean,
    Integer16,
    Integer32,
    Picture,
    Font,
    String,
};

// What the container may do with a property.
enum ListPropertyFlag : unsigned {
    PropertyPersisted = 1u << 0,      // kept in the form data
    PropertyDesignTimeOnly = 1u << 1, // settable only while properties load (382 after)
    PropertyRunTimeOnly = 1u << 2,    // settable only after loading (387 during)
    PropertyWrittenNotRead = 1u << 3, // saved with the form, ignored when loading
};

// One property of the list as a designer or an inspector shows it. The
// default is the value a freshly placed control has: colours as quint32
// (0x00BBGGRR), Single as float, integers as int, booleans as bool, Text as
// QString, pictures as a null QImage. ListFont has no fixed default (the
// container's font): its default is an invalid QVariant.
struct ListPropertyInfo {
    QString name;
    ListPropertyType type = ListPropertyType::Integer32;
    QVariant defaultValue;
    QString description;
    unsigned flags = 0;

    bool Has(ListPropertyFlag flag) const { return (flags & flag) != 0; }
};

// Every property of the control's property set, colours first in the order
// of ListColor, then the others alphabetically with ListIndex last.
const QVector<ListPropertyInfo>& ListPropertyInfos();
// The property of that name, matched without regard to case; null if none.
const ListPropertyInfo* FindListPropertyInfo(QStringView name);

// Built-in colour schemes selected by Theme. Returns false, changing
// nothing, for a number outside 1..8. Otherwise sets every colour, clears
// both pictures and puts the other scheme-fixed properties (BackAngle,
// middle-out flags, BorderWidth, CheckStyle, ShowSelectRect, curves,
// CircularGradient, MultiSelect, RightToLeft, SortAsNumeric,
// ShowItemImages, Sorted, Style) to the scheme's values. Theme itself is
// left to the caller.
constexpr int ListThemeSchemeCount = 8;
bool ApplyListThemeScheme(ListProperties& props, int theme);

} // namespace nivra
