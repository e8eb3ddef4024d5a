// The beat of the main thread: 144 frames a second while something waits for one, and silence otherwise.
#pragma once

#include "platform/promise.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <map>
#include <vector>

namespace tavo {

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;

/// Continues in the `count`th frame from now.
Task<> frames(int count = 1);

/// Continues once `time` has passed on the frame clock. No frames tick meanwhile.
Task<> delay(Duration time);

class FrameClock {
public:
    static constexpr Duration period = Duration(1s) / 144;

    static FrameClock& instance();

    /// The time since the clock was first used. It never goes back.
    Duration now() const;

    /// How many frames have ticked.
    qint64 ticks() const { return ticks_; }

    /// Whether something waits for the next frame, as every running tween does.
    bool busy() const { return resolvingFrames_ || !frameWaiters_.empty(); }

    /// Stops following real time. From here on only `advance` moves the clock.
    void takeOver();

    /// Lets `time` pass at once, frame by frame where frames are waited for.
    void advance(Duration time);

private:
    friend Task<> frames(int);
    friend Task<> delay(Duration);

    FrameClock();

    std::optional<Duration> nextTick() const;
    void schedule();
    void tick();

    QElapsedTimer realTime_;
    QPointer<QTimer> timer_;
    std::optional<Duration> drivenTime_;
    Duration lastTick_{};
    qint64 ticks_ = 0;
    bool resolvingFrames_ = false;
    qint64 delayCount_ = 0;
    std::vector<Promise<>> frameWaiters_;
    std::map<std::pair<Duration, qint64>, Promise<>> delays_; ///< By due time, then by arrival.
};

} // namespace tavo
