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
    for (const QString &name : bag.names()) {
        const QVariant value = bag.ReadProperty(name);
        if (name.compare(QLatin1String("ListFont"), Qt::CaseInsensitive) == 0) {
            const QFont f = value.value<QFont>();
            list->SetListFont(dialogs::namedFont(f.family(), f.pointSizeF(), f.bold(), f.italic()));
            continue;
        }
        if (name.compare(QLatin1String("DblClickBehavior"), Qt::CaseInsensitive) == 0) {
            list->SetDblClickBehavior(value.toInt());
            continue;
        }
        bool colour = false;
        for (int i = 0; i < ListColorCount && !colour; ++i) {
            if (name.compare(QLatin1String(ListColorName(ListColor(i))), Qt::CaseInsensitive) == 0) {
                list->SetColor(ListColor(i), OleColor(value.toUInt()));
                colour = true;
            }
        }
        if (!colour)
            std::fprintf(stderr, "nivra: the word list has no stored property %s; it is left out\n", qPrintable(name));
    }
}

} // namespace nivra
