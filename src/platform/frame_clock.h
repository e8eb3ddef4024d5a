// The beat of the main thread: 144 frames a second while something waits for one, and silence otherwise.
#pragma once

#include "platform/promise.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <map>

namespace tavo {

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;

/// Continues in the `count`th frame from now. Where a task waits for every frame, `co_await
/// FrameClock::instance().nextFrame()` does the same as `frames()` without a task of its own.
Task<> frames(int count = 1);

/// Continues once `time` has passed on the frame clock. No frames tick meanwhile.
Task<> delay(Duration time);

/// Told around the ticks of the frame clock: those of one turn of the event loop, or those that one `advance` lets
/// pass. Calls may nest.
class TickWatcher {
public:
    virtual void ticksBegin() = 0;
    /// Once all that waited for them has run.
    virtual void ticksEnded() = 0;

protected:
    ~TickWatcher() = default;
};

class FrameClock {
public:
    static constexpr Duration period = Duration(1s) / 144;

    static FrameClock& instance();

    /// The time since the clock was first used. It never goes back.
    Duration now() const;

    /// How many frames have ticked.
    qint64 ticks() const { return ticks_; }

    /// Whether something waits for the next frame, as every running tween does.
    bool busy() const { return resolvingFrame_ || frameAwaited_; }

    /// Settled at the next tick. All that waits for one frame shares it, and continues in the order in which it came.
    Promise<> nextFrame();

    /// Stops following real time. From here on only `advance` moves the clock.
    void takeOver();

    /// Lets `time` pass at once, frame by frame where frames are waited for.
    void advance(Duration time);

    /// One at a time; null for none.
    void setWatcher(TickWatcher* watcher) { watcher_ = watcher; }
    TickWatcher* watcher() const { return watcher_; }

private:
    friend Task<> delay(Duration);

    FrameClock();

    std::optional<Duration> nextTick() const;
    void schedule();
    void tick();
    void ticksBegin() const;
    void ticksEnded() const;

    QElapsedTimer realTime_;
    QPointer<QTimer> timer_;
    TickWatcher* watcher_ = nullptr;
    std::optional<Duration> drivenTime_;
    Duration lastTick_{};
    qint64 ticks_ = 0;
    qint64 delayCount_ = 0;
    Promise<> nextFrame_;
    bool frameAwaited_ = false;
    bool resolvingFrame_ = false;
    std::map<std::pair<Duration, qint64>, Promise<>> delays_; ///< By due time, then by arrival.
};

} // namespace tavo
