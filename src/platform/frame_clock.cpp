#include "platform/frame_clock.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace tavo {

Task<> frames(int count) {
    auto& clock = FrameClock::instance();
    for (int i = 0; i < count; ++i)
        co_await clock.nextFrame();
}

Task<> delay(Duration time) {
    auto& clock = FrameClock::instance();
    const std::pair key(clock.now() + std::max(time, Duration(1)), ++clock.delayCount_);
    const Promise<> due = clock.delays_[key];
    const auto withdraw = qScopeGuard([&] {
        if (clock.delays_.erase(key) > 0)
            clock.schedule();
    });
    clock.schedule();
    co_await due;
}

FrameClock& FrameClock::instance() {
    static auto* const clock = new FrameClock; // Never destroyed: static lifetimes unwind their delays at exit.
    return *clock;
}

FrameClock::FrameClock() {
    realTime_.start();
}

Duration FrameClock::now() const {
    // Not `value_or`: that would read the system's clock at every call, also while the clock is driven.
    return drivenTime_ ? *drivenTime_ : Duration(realTime_.nsecsElapsed() / 1000);
}

Promise<> FrameClock::nextFrame() {
    if (!std::exchange(frameAwaited_, true))
        schedule();
    return nextFrame_;
}

void FrameClock::takeOver() {
    drivenTime_ = now();
    delete timer_;
}

void FrameClock::advance(Duration time) {
    Q_ASSERT(drivenTime_);
    const Duration end = now() + time;
    ticksBegin();
    for (auto next = nextTick(); next && *next <= end; next = nextTick()) {
        drivenTime_ = std::max(*next, now());
        tick();
    }
    drivenTime_ = std::max(end, now());
    ticksEnded();
}

std::optional<Duration> FrameClock::nextTick() const {
    if (busy())
        return lastTick_ + period;
    if (!delays_.empty())
        return delays_.begin()->first.first;
    return std::nullopt;
}

void FrameClock::schedule() {
    if (drivenTime_ || !QCoreApplication::instance())
        return;
    if (!timer_) {
        timer_ = new QTimer(QCoreApplication::instance());
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->callOnTimeout([this] { tick(); });
    }
    if (const auto next = nextTick())
        timer_->start(std::chrono::ceil<std::chrono::milliseconds>(std::max(*next - now(), Duration::zero())));
    else
        timer_->stop();
}

void FrameClock::tick() {
    ticksBegin();
    // Frames keep to their grid although the timer counts whole milliseconds.
    const Duration time = now();
    const Duration late = time - (lastTick_ + period);
    lastTick_ = late >= Duration::zero() && late < period ? lastTick_ + period : time;
    ++ticks_;

    const Promise<> frame = std::exchange(nextFrame_, {});
    // Until they have run, those who waited for this frame still keep the clock busy, for a delay that ends in it.
    resolvingFrame_ = std::exchange(frameAwaited_, false);
    while (!delays_.empty() && delays_.begin()->first.first <= time)
        delays_.extract(delays_.begin()).mapped().resolve();
    frame.resolve();
    resolvingFrame_ = false;
    schedule();
    ticksEnded();
}

void FrameClock::ticksBegin() const {
    if (watcher_)
        watcher_->ticksBegin();
}

void FrameClock::ticksEnded() const {
    if (watcher_)
        watcher_->ticksEnded();
}

} // namespace tavo
