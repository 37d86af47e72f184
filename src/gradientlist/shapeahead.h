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
// that made them), leaving input at most one slice to wait. First the rows
// just after the view are shaped, where typing more of a word moves it,
// then a few before it; then the whole list is swept from the top until
// the cache is full. The cache bound, not the list's length, bounds memory.
class ShapeAhead : public QObject {
public:
    // Shapes the text of row `index`; with `mayEvict` false returns false,
    // shaping nothing, when the cache is full.
    using ShapeRow = std::function<bool(int index, bool mayEvict)>;

    static constexpr int QuietMs = 40;
    static constexpr int SliceMicroseconds = 500;
    static constexpr int RowsAhead = 1000;
    static constexpr int RowsBehind = 100;

    explicit ShapeAhead(ShapeRow shapeRow, QObject* parent = nullptr);

    // The view now shows `rows` rows from `top` of a list of `count` items;
    // `generation` changes when the shaped texts were thrown away. Restarts
    // the quiet wait.
    void ViewChanged(int top, int rows, int count, int generation);
    void Stop();
    bool Busy() const { return timer_.isActive(); }

private:
    void Slice();
    // The next row to shape and whether it may push others out; false when
    // there is nothing left to do.
    bool NextRow(int& index, bool& mayEvict);

    ShapeRow shapeRow_;
    QTimer timer_;
    int count_ = -1;
    int generation_ = -1;
    // Rows near the view still to shape: [nearNext_, nearEnd_) then
    // [behindNext_, behindEnd_).
    int nearNext_ = 0, nearEnd_ = 0;
    int behindNext_ = 0, behindEnd_ = 0;
    // The sweep through the whole list; done once it has passed every row
    // or found the cache full.
    int sweepNext_ = 0;
    bool sweepDone_ = false;
};

} // namespace nivra
