// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/accessiblekeys.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace {

AccessibleKeys *keysOf(QWidget *widget) { return dynamic_cast<AccessibleKeys *>(widget); }

class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    KeyAccessible(QWidget *owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return m_owner && m_index < keysOf(m_owner)->accessibleKeyCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? keysOf(m_owner)->accessibleKeyName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = keysOf(m_owner)->accessibleKeyRect(m_index);
        return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override
    {
        return m_owner ? keysOf(m_owner)->accessibleKeyRole() : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = !isValid();
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && role() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // ----- action interface: a Button key can be pressed -----
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && isValid())
            keysOf(m_owner)->pressAccessibleKey(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QWidget> m_owner;
    int m_index;
};

class KeysWidgetAccessible : public QAccessibleWidget {
public:
    explicit KeysWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}
    ~KeysWidgetAccessible() override
    {
        for (const auto &entry : m_children)
            QAccessible::deleteAccessibleInterface(entry.second);
    }

    int childCount() const override { return keys()->accessibleKeyCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = m_children.find(index);
        if (found != m_children.end()) {
            if (QAccessibleInterface *iface = QAccessible::accessibleInterface(found->second))
                return iface;
        }
        auto *key = new KeyAccessible(widget(), index);
        m_children[index] = QAccessible::registerAccessibleInterface(key);
        return key;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &entry : m_children) {
            if (QAccessible::accessibleInterface(entry.second) == child)
                return entry.first;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return child(keys()->accessibleKeyAt(widget()->mapFromGlobal(QPoint(x, y))));
    }

private:
    AccessibleKeys *keys() const { return keysOf(widget()); }
    mutable std::unordered_map<int, QAccessible::Id> m_children;
};

QAccessibleInterface *keysFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || !keysOf(static_cast<QWidget *>(object)))
        return nullptr;
    return new KeysWidgetAccessible(static_cast<QWidget *>(object));
}

} // namespace

void installAccessibleKeys()
{
    static const bool installed = [] {
        QAccessible::installFactory(keysFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
