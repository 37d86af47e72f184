// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

// A widget that draws its keys itself (a keyboard chart, an on-screen
// keyboard) lets screen readers read it key by key: each key becomes a child
// of the widget's accessible interface, with its name and place. Keys of the
// Button role can be pressed through the screen reader too.
class AccessibleKeys {
public:
    virtual ~AccessibleKeys() = default;

    virtual int accessibleKeyCount() const = 0;
    // In the widget's coordinates.
    virtual QRect accessibleKeyRect(int index) const = 0;
    // What a screen reader says for the key: never Kruti Dev codes.
    virtual QString accessibleKeyName(int index) const = 0;
    virtual int accessibleKeyAt(const QPoint &position) const = 0;
    virtual QAccessible::Role accessibleKeyRole() const = 0;
    // The key pressed by an assistive tool (Button keys).
    virtual void pressAccessibleKey(int index) { Q_UNUSED(index); }
};

// Makes every widget that is also AccessibleKeys readable key by key. Call
// once a widget of the kind exists (its constructor will do).
void installAccessibleKeys();
