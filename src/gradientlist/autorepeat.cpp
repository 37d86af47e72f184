// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientlist/autorepeat.h"

#include <QElapsedTimer>

namespace nivra {

namespace {
qint64 MonotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
} // namespace

AutoRepeat::AutoRepeat(QObject* parent)
    : QObject(parent)
    , clock_(MonotonicMs)
{
    timer_.setInterval(TickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AutoRepeat::Tick);
}

void AutoRepeat::Start(Step step, int initialDelay, int interval)
{
    step_ = std::move(step);
    initialDelay_ = initialDelay;
    interval_ = interval;
    started_ = lastStep_ = clock_();
    // With no initial delay the first pass may step at once.
    if (initialDelay == 0)
        lastStep_ -= interval;
    timer_.start();
}

void AutoRepeat::Stop()
{
    timer_.stop();
    step_ = nullptr;
}

void AutoRepeat::Tick()
{
    if (!step_)
        return;
    const qint64 now = clock_();
    if (now - started_ < initialDelay_)
        return;
    if (now - lastStep_ < interval_)
        return;
    switch (step_()) {
    case Outcome::Skipped:
        break;
    case Outcome::Stepped:
        lastStep_ = now;
        break;
    case Outcome::Finished:
        Stop();
        break;
    }
}

} // namespace nivra
