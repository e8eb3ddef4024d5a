/*
 * Turns the event loop and the frame clock by hand, so a test can wait without blocking the app.
 */
#include "support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tavo::test {
namespace {

void handleEvents() {
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves objects given to deleteLater alive, so
    // their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void pump() {
    handleEvents();
    auto& clock = FrameClock::instance();
    const bool busy = clock.busy();
    QThread::usleep(busy ? 500 : 2000);
    clock.advance(busy ? FrameClock::period : 2ms);
}

bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(qEnvironmentVariable("TAVO_PATIENCE", "30").toInt() * 1s);
    // The condition is tried before the deadline, so one that already holds returns without
    // pumping.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        pump();
    }
    return true;
}

void pass(Duration time) {
    for (constexpr Duration step = 50ms; time > Duration::zero(); time -= step) {
        handleEvents();
        // The last step is cut to what remains: 120 ms passes as 50, 50 and 20.
        FrameClock::instance().advance(std::min(time, step));
    }
    handleEvents();
}

} // namespace tavo::test
