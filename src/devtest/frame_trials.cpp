#include "devtest/frame_trials.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace tavo {

FollowMouse::FollowMouse() : UiBase("测试/跟随鼠标") {}

void FollowMouse::onShow() {
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    ui::Window::instance().quickWindow().installEventFilter(this);
}

void FollowMouse::onHide() {
    QGuiApplication::restoreOverrideCursor();
    ui::Window::instance().quickWindow().removeEventFilter(this);
}

bool FollowMouse::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        pointer_.set("centre", root().fromCanvas(static_cast<QMouseEvent*>(event)->position()));
    return false;
}

显示FPS::显示FPS() : UiBase("测试/帧率") {
    start(measure());
}

Task<> 显示FPS::measure() {
    using Seconds = std::chrono::duration<double>;
    const FrameClock& clock = FrameClock::instance();
    double smoothed = Seconds(FrameClock::period).count();
    for (Duration last = clock.now();; last = clock.now()) {
        co_await frames();
        smoothed = std::lerp(smoothed, Seconds(clock.now() - last).count(), 0.1);
        label_.setText("FPS: " + QString::number(static_cast<int>(1 / smoothed)));
    }
}

} // namespace tavo
