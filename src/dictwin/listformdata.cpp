// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/listformdata.h"

#include "dialogs/appearance.h"
#include "dictwin/formdata.h"
#include "gradientlist/gradientlistbox.h"
#include "shell/programpaths.h"

#include <QFont>

#include <cstdio>

namespace nivra {

namespace {

const QString kList = QStringLiteral("cmbmain");

} // namespace

QString FormDataPath(const QString &window)
{
    return shippedPath(QStringLiteral("forms/%1.ini").arg(window));
}

ListPropertyBag ListFormData(const QString &window)
{
    const QString path = FormDataPath(window);
    QString why;
    if (const std::optional<FormData> data = FormData::Read(path, &why))
        return data->control(kList);
    std::fprintf(stderr, "nivra: the form data %s cannot be used (%s); the designed values are used instead\n",
                 qPrintable(path), qPrintable(why));
    const std::optional<FormData> designed = FormData::Read(QStringLiteral(":/forms/%1.ini").arg(window));
    return designed ? designed->control(kList) : ListPropertyBag();
}

void ApplyListProperties(GradientListBox *list, const ListPropertyBag &bag)
{
    ListPropertyBag stored;
    for (const QString &name : bag.names()) {
        QVariant value = bag.ReadProperty(name);
        if (!GradientListBox::PropertyInfo(name)) {
            std::fprintf(stderr, "nivra: the word list has no stored property %s; it is left out\n", qPrintable(name));
            continue;
        }
        if (value.typeId() == QMetaType::QFont) {
            const QFont f = value.value<QFont>();
            value = dialogs::namedFont(f.family(), f.pointSizeF(), f.bold(), f.italic());
        }
        stored.WriteProperty(name, value);
    }
    list->ReadProperties(stored);
}

} // namespace nivra
