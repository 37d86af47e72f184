// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../benchclock.h"
#include "gradientlist/gradientlistbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Notes the moment the list first paints with items in it, and ends the
// event loop then.
class FirstPaint : public QObject
{
public:
    double at = 0;
    nivra::GradientListBox *list = nullptr;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (at == 0 && o == list && e->type() == QEvent::Paint && list->ListCount() > 0) {
            list->removeEventFilter(this);
            const bool handled = QObject::eventFilter(o, e);
            QTimer::singleShot(0, [this] { at = nowMs(); QCoreApplication::exit(0); });
            return handled;
        }
        return false;
    }
};
