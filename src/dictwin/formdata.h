// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gradientlist/listpropertybag.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <QList>

#include <optional>

namespace nivra {

// A window's form data: the stored property values of its controls, one
// INI-style file per window ("forms/frmdict.ini"): a "[control]" line opens
// each control's values, one "Property=value" line each, ';' or '#' starts
// a comment line. Property names are matched without regard to case. Each
// value says what it is:
//
//   BackColor1=&H00FFFFFF&                  a colour, BBGGRR as OLE writes it
//   Sorted=False                            True or False
//   BorderWidth=1   BackAngle=45.5          whole and real numbers
//   Text="any text"                         a string, quoted, C escapes inside
//   ListFont=Font("Kruti Dev 010", 14.25, Bold)       Bold and Italic optional
//   Picture=Picture("frmdict-back.png")     an image file beside the form data
class FormData
{
public:
    // Reads a file; an unreadable or damaged one gives no value and says why.
    static std::optional<FormData> Read(const QString &path, QString *error = nullptr);
    // `folder` is where pictures named in the text are looked for.
    static std::optional<FormData> Parse(const QByteArray &text, const QString &folder, QString *error = nullptr);

    // The stored values of one control (an empty bag for a control the file
    // does not hold).
    ListPropertyBag control(const QString &name) const;
    void setControl(const QString &name, const ListPropertyBag &bag);

    // The text of the file; pictures are written into `pictureFolder` as
    // files of their own (left out without one).
    QByteArray serialize(const QString &pictureFolder = QString()) const;
    bool Write(const QString &path, QString *error = nullptr) const;

    // One value's text and back; no value for text that is none of the forms.
    static QString valueText(const QVariant &value);
    static std::optional<QVariant> parseValue(const QString &text, const QString &folder);

private:
    struct Control
    {
        QString name;
        ListPropertyBag values;
    };
    QList<Control> m_controls;
};

} // namespace nivra
