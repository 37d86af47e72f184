// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/listaccessible.h"

#include "gradientlist/gradientlistbox.h"

#include <QAccessibleEvent>

namespace nivra {

GradientListAccessible::GradientListAccessible(GradientListBox* list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

GradientListAccessible::~GradientListAccessible()
{
    for (const auto& entry : children_)
        QAccessible::deleteAccessibleInterface(entry.second);
}

GradientListBox* GradientListAccessible::list() const
{
    return static_cast<GradientListBox*>(widget());
}

int GradientListAccessible::childCount() const
{
    return list()->ListCount();
}

QAccessibleInterface* GradientListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = children_.find(index);
    if (found != children_.end()) {
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(found->second))
            return iface;
    }
    auto* item = new GradientListItemAccessible(list(), index);
    children_[index] = QAccessible::registerAccessibleInterface(item);
    return item;
}

int GradientListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || child->role() != QAccessible::ListItem)
        return -1;
    const auto* item = static_cast<const GradientListItemAccessible*>(child);
    return item->index() < childCount() ? item->index() : -1;
}

QAccessibleInterface* GradientListAccessible::childAt(int x, int y) const
{
    const QPoint local = list()->mapFromGlobal(QPoint(x, y));
    const ListItemStore& store = list()->Store();
    for (int i = store.FirstVisible(); i >= 0 && i <= store.LastVisible(); ++i) {
        if (list()->ItemRect(i).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface* GradientListAccessible::focusChild() const
{
    const int index = list()->ListIndex();
    return index >= 0 ? child(index) : nullptr;
}

QString GradientListAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return list()->ReadableText(list()->Text());
    case QAccessible::Description:
        return QStringLiteral("%1 items").arg(list()->ListCount());
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State GradientListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiSelectable = list()->MultiSelect() != 0 || list()->Style() == 1;
    return s;
}

GradientListItemAccessible::GradientListItemAccessible(GradientListBox* list, int index)
    : list_(list)
    , index_(index)
{
}

bool GradientListItemAccessible::isValid() const
{
    return list_ && index_ < list_->ListCount();
}

QWindow* GradientListItemAccessible::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* GradientListItemAccessible::parent() const
{
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QString GradientListItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return QString();
    return list_->ReadableText(list_->List(index_));
}

QRect GradientListItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect local = list_->ItemRect(index_);
    if (local.isEmpty())
        return QRect();
    return QRect(list_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State GradientListItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.selected = list_->Selected(index_);
    s.focused = list_->hasFocus() && list_->Store().CaretIndex() == index_;
    if (list_->ItemRect(index_).isEmpty()) {
        s.invisible = true;
        s.offscreen = true;
    }
    return s;
}

namespace {
QAccessibleInterface* ListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("nivra::GradientListBox") && object && object->isWidgetType())
        return new GradientListAccessible(static_cast<GradientListBox*>(object));
    return nullptr;
}
} // namespace

void InstallListAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(ListFactory);
    }
}

void NotifyListSelection(GradientListBox* list, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

} // namespace nivra
