// SPDX-License-Identifier: GPL-3.0-or-later
// The list's stored values: read from its container's property bag when its
// window is built, written into it when the window's form data is saved.
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/listerror.h"
#include "gradientlist/listpropertybag.h"
#include "gradientlist/listpropertyinfo.h"

#include <QMetaProperty>

namespace nivra {

namespace {

QMetaProperty metaProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    return meta->property(meta->indexOfProperty(name.toLatin1().constData()));
}

} // namespace

void GradientListBox::ReadProperties(const ListPropertyBag &bag)
{
    const bool loading = BeginPropertyLoad();
    for (const ListPropertyInfo &info : ListPropertyInfos()) {
        if (!info.Has(PropertyPersisted) || info.Has(PropertyWrittenNotRead) || info.Has(PropertyRunTimeOnly)
            || !bag.contains(info.name))
            continue;
        const QVariant value = bag.ReadProperty(info.name, info.defaultValue);
        // The stored scheme number only: the colours it once brought are
        // stored themselves, and may have been changed after it.
        if (info.name == QLatin1String("Theme")) {
            SetThemeStored(value.toInt());
            continue;
        }
        const QMetaProperty property = metaProperty(this, info.name);
        if (!property.isValid() || !property.isWritable())
            continue; // kept in the bag only (Text, TopIndex, SelCount)
        try {
            property.write(this, value);
        } catch (const ListError &) {
            // A value the property refuses leaves it as it was.
        }
    }
    if (loading)
        EndPropertyLoad();
}

void GradientListBox::WriteProperties(ListPropertyBag &bag) const
{
    for (const ListPropertyInfo &info : ListPropertyInfos()) {
        if (!info.Has(PropertyPersisted))
            continue;
        QVariant value;
        QVariant byDefault = info.defaultValue;
        if (info.name == QLatin1String("PictureMode")) {
            // Not readable at run time through its property; stored as set.
            value = props_.PictureMode;
        } else if (info.name == QLatin1String("ListFont")) {
            // Its default is the font the container gives it.
            value = ListFont();
            byDefault = parentWidget() ? parentWidget()->font() : font();
        } else {
            const QMetaProperty property = metaProperty(this, info.name);
            if (!property.isValid())
                continue;
            try {
                value = property.read(this);
            } catch (const ListError &) {
                continue;
            }
        }
        if (value.typeId() != byDefault.typeId() && byDefault.isValid())
            value.convert(byDefault.metaType());
        bag.WriteProperty(info.name, value, byDefault);
    }
}

} // namespace nivra
