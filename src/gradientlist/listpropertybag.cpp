// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listpropertybag.h"

namespace nivra {

QVariant ListPropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(name.toLower());
    return it == m_values.cend() ? defaultValue : it->value;
}

void ListPropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    const QString key = name.toLower();
    if (defaultValue.isValid() && value == defaultValue) {
        if (m_values.remove(key))
            m_order.removeIf([&key](const QString &n) { return n.toLower() == key; });
        return;
    }
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.insert(key, {name, value});
        m_order.append(name);
    } else {
        it->value = value;
    }
}

} // namespace nivra
