// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/shapeahead.h"

#include <QElapsedTimer>

#include <algorithm>

namespace nivra {

ShapeAhead::ShapeAhead(ShapeRow shapeRow, QObject* parent)
    : QObject(parent)
    , shapeRow_(std::move(shapeRow))
{
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] { Slice(); });
}

void ShapeAhead::ViewChanged(int top, int rows, int count)
{
    top = std::max(0, top);
    nearNext_ = std::min(count, top + std::max(0, rows));
    nearEnd_ = std::min(count, nearNext_ + RowsAhead);
    behindEnd_ = std::min(top, count);
    behindNext_ = std::max(0, behindEnd_ - RowsBehind);
    if (count <= 0) {
        Stop();
        return;
    }
    timer_.setInterval(QuietMs);
    timer_.start();
}

void ShapeAhead::Stop()
{
    timer_.stop();
}

bool ShapeAhead::NextRow(int& index)
{
    if (nearNext_ < nearEnd_) {
        index = nearNext_++;
        return true;
    }
    if (behindNext_ < behindEnd_) {
        index = behindNext_++;
        return true;
    }
    return false;
}

void ShapeAhead::Slice()
{
    // After the quiet wait, slices follow each other as fast as the event
    // loop allows.
    if (timer_.interval() != 0)
        timer_.setInterval(0);
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(SliceMicroseconds) * 1000;
    do {
        int index = 0;
        if (!NextRow(index)) {
            timer_.stop();
            return;
        }
        shapeRow_(index);
    } while (clock.nsecsElapsed() < budget);
}

} // namespace nivra
