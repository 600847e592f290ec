#pragma once

// The event loop of the window benchmarks: run it until a condition holds,
// and time its longest stall.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace zmv::bench {

// Serves events until `done` holds; false if `timeoutMs` passed first.
inline bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The longest gap between ticks of a 1 ms timer while the event loop runs
// for `seconds`; `each` (if given) runs every 50 ms between the ticks.
inline double longestStallMs(int seconds, const std::function<void()> &each = {})
{
    QElapsedTimer clock, gap;
    clock.start();
    gap.start();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed());
        gap.restart();
    });
    QTimer change;
    change.setInterval(50);
    if (each)
        QObject::connect(&change, &QTimer::timeout, each);
    tick.start();
    if (each)
        change.start();
    runUntil([&] { return clock.elapsed() >= seconds * 1000; }, seconds * 1000 + 1000);
    return longest / 1e6;
}

} // namespace zmv::bench
