/*
 * Drives the window on the frame clock instead of real frames: time passes in slices, then running
 * animations advance and changed items are laid out. The event filter swallows update requests, so
 * a frame is drawn only through draw().
 */
#include "monkey/pace.h"

#include "support/wait.h"
#include "toolkit/window.h"

#include <QScopedValueRollback>
#include <QThread>

#include <private/qquickwindow_p.h>

namespace tavo::test {
namespace {

QQuickWindow* window() {
    return &ui::Window::instance().quickWindow();
}

} // namespace

Pace::Pace() {
    install();
    window()->installEventFilter(this);
}

void Pace::run(Duration time) {
    // The last slice is cut short: 500ms passes as 200, 200 and 100.
    for (constexpr Duration slice = 200ms; time > Duration::zero(); time -= slice) {
        pass(std::min(time, slice));
        if (isRunning())
            advance();
        QQuickWindowPrivate::get(window())->polishItems();
    }
}

void Pace::idle() {
    QThread::msleep(4);
    run(40ms);
}

void Pace::draw() {
    const QScopedValueRollback allowed(drawing_, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &request);
}

qint64 Pace::elapsed() const {
    return (FrameClock::instance().now() - started_) / 1ms;
}

void Pace::start() {
    started_ = FrameClock::instance().now();
    QAnimationDriver::start();
}

bool Pace::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !drawing_;
}

} // namespace tavo::test
