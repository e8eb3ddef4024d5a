/*
 * Cuts the main thread's CPU time into frames while it drives the app's clock from an event loop
 * of its own. Of the window's signals, frameSwapped starts a sample and beforeSynchronizing ends
 * it. The waits, the tap and the fling all go through runUntil, so the frame clock advances during
 * each of them.
 */
#include "app/stopwatch.h"

#include "driver/finger.h"
#include "figure.h"
#include "platform/error.h"
#include "platform/worker.h"
#include "toolkit/window.h"

#include <QDeadlineTimer>
#include <QQuickWindow>

#include <numeric>

namespace tavo::bench {

// The first sample starts here and not at a swap, so work done between construction and the first
// frame belongs to that frame.
Stopwatch::Stopwatch() : frameStart_(threadMilliseconds()) {
    const QQuickWindow* window = &ui::Window::instance().quickWindow();
    connect(window, &QQuickWindow::beforeSynchronizing, this,
            [this] { frames_.push_back(threadMilliseconds() - frameStart_); });
    connect(window, &QQuickWindow::frameSwapped, this, [this] { frameStart_ = threadMilliseconds(); });
}

void Stopwatch::runUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(60s);
    QEventLoop loop;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.callOnTimeout([&] {
        // The clock moves by a fixed period before the condition is checked, so at least one beat
        // passes even if the condition already holds.
        FrameClock::instance().advance(FrameClock::period);
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    // Rounded up, since QTimer takes whole milliseconds: a period of 16.7 ms would beat every 17.
    beat.start(std::chrono::ceil<std::chrono::milliseconds>(FrameClock::period));
    loop.exec();
    if (deadline.hasExpired())
        throw Error("The app never got there");
}

void Stopwatch::runFor(Duration time) {
    runUntil([end = FrameClock::instance().now() + time] { return FrameClock::instance().now() >= end; });
}

void Stopwatch::runToNextFrame() {
    runUntil([this, drawn = frames_.size()] { return frames_.size() > drawn; });
}

void Stopwatch::runToRest() {
    const FrameClock& clock = FrameClock::instance();
    const Duration start = clock.now();
    Duration lastStir = start;
    std::size_t drawn = frames_.size();
    runUntil([&] {
        // exchange stores the current count and returns that of the previous beat, so a difference
        // means a frame was drawn in between.
        if (std::exchange(drawn, frames_.size()) != frames_.size() || clock.busy() || workersBusy())
            lastStir = clock.now();
        // If the last stir was at 300 ms, the wait ends on the first beat past 450 ms.
        return clock.now() - lastStir > 150ms || clock.now() - start > 2s;
    });
}

void Stopwatch::tap(QPointF point) {
    test::finger::press(point);
    runFor(10ms);
    test::finger::release(point);
}

void Stopwatch::fling(QPointF from, QPointF to) {
    constexpr int steps = 10;
    test::finger::press(from);
    runUntil([&, step = 0]() mutable {
        // One step per beat: from y = 700 to y = 300 the finger moves 40 each time and arrives on
        // the tenth.
        test::finger::move(from + (to - from) * ++step / steps);
        return step == steps;
    });
    test::finger::release(to);
}

double Stopwatch::total() const {
    return std::reduce(frames_.begin(), frames_.end());
}

} // namespace tavo::bench
