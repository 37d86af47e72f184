// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace nivra {

// Shapes row texts while the user is idle, so the rows a typed character
// or a scroll brings into view are usually ready before they are needed.
//
// Work starts only after the list has been quiet for a while and runs on
// the GUI thread in short slices (Qt's font engines belong to the thread
// that made them), leaving input at most one slice to wait. The rows just
// after the view are shaped, where typing more of a word moves it, then a
// few before it. Nothing further is shaped: the shaped texts stay a few
// screenfuls, however long the list, and a row farther off is shaped when
// it comes into view (a few microseconds a row).
class ShapeAhead : public QObject {
public:
    // Shapes the text of row `index` ahead of need.
    using ShapeRow = std::function<void(int index)>;

    static constexpr int QuietMs = 40;
    static constexpr int SliceMicroseconds = 200;
    static constexpr int RowsAhead = 320;
    static constexpr int RowsBehind = 40;

    explicit ShapeAhead(ShapeRow shapeRow, QObject* parent = nullptr);

    // The view now shows `rows` rows from `top` of a list of `count` items.
    // Restarts the quiet wait.
    void ViewChanged(int top, int rows, int count);
    void Stop();
    bool Busy() const { return timer_.isActive(); }

private:
    void Slice();
    // The next row to shape; false when there is nothing left to do.
    bool NextRow(int& index);

    ShapeRow shapeRow_;
    QTimer timer_;
    // Rows near the view still to shape: [nearNext_, nearEnd_) then
    // [behindNext_, behindEnd_).
    int nearNext_ = 0, nearEnd_ = 0;
    int behindNext_ = 0, behindEnd_ = 0;
};

} // namespace nivra
