// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace nivra {

// Drives held-button scrolling from a 25 ms timer instead of a loop that
// sleeps and pumps events: the same timing, but nothing re-enters the
// widget's handlers. The clock can be replaced so tests control time.
class AutoRepeat : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Skipped, Stepped, Finished };
    using Clock = std::function<qint64()>;
    using Step = std::function<Outcome()>;

    static constexpr int TickMs = 25;
    static constexpr int InitialDelayMs = 400;
    static constexpr int IntervalMs = 50;

    explicit AutoRepeat(QObject* parent = nullptr);

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    qint64 Now() const { return clock_(); }

    // Begins repeating; the caller has already taken the first step. A step
    // is offered once `initialDelay` ms have passed since Start and then
    // whenever `interval` ms have passed since the last step taken.
    void Start(Step step, int initialDelay, int interval);
    void Stop();
    bool Active() const { return timer_.isActive(); }

    // One pass of the loop; the timer calls it, tests may too.
    void Tick();

private:
    QTimer timer_;
    Clock clock_;
    Step step_;
    qint64 started_ = 0;
    qint64 lastStep_ = 0;
    int initialDelay_ = 0;
    int interval_ = 0;
};

} // namespace nivra
