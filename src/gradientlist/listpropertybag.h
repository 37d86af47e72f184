// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace nivra {

// The stored values of a control, by property name, as its container keeps
// them in the form data: handed to the control when its window is built,
// filled by it when the window's form data is saved.
//
// Names are matched without regard to case, and keep the spelling they were
// first written with. A value written equal to its default is not stored,
// so reading it back gives the default again. Values are kept as they are
// given: numbers, booleans and strings as such, a font as a QFont and a
// picture as a QImage.
class ListPropertyBag
{
public:
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant());

    bool contains(const QString &name) const { return m_values.contains(name.toLower()); }
    // The names stored, in the order they were first written.
    QStringList names() const { return m_order; }
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    struct Entry
    {
        QString name;
        QVariant value;
    };
    QHash<QString, Entry> m_values; // by lower-case name
    QStringList m_order;
};

} // namespace nivra
