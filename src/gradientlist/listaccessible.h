// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <unordered_map>

namespace nivra {

class GradientListBox;

// Lets screen readers read the list: each item is a child with its text,
// the selected item is reported as the list's value and focus child, and
// the count is in the description.
class GradientListAccessible : public QAccessibleWidget {
public:
    explicit GradientListAccessible(GradientListBox* list);
    ~GradientListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    GradientListBox* list() const;

private:
    // Item interfaces are made on demand and kept by Qt's registry.
    mutable std::unordered_map<int, QAccessible::Id> children_;
};

class GradientListItemAccessible : public QAccessibleInterface {
public:
    GradientListItemAccessible(GradientListBox* list, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int index() const { return index_; }

private:
    QPointer<GradientListBox> list_;
    int index_;
};

// Registers the factory that gives every GradientListBox its interface.
void InstallListAccessibility();
// Tells assistive tools that the selected item is now `index`.
void NotifyListSelection(GradientListBox* list, int index);

} // namespace nivra
