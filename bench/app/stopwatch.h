// Runs the app in real time and counts the main thread's CPU time, frame by frame.
#pragma once

#include "platform/frame_clock.h"

#include <QPointF>

namespace tavo::bench {

/// All that the main thread does counts: input, timers, replies, bindings, layout and polish. Drawing does not, which
/// is what a phone does on its render thread: from the scene graph's synchronisation to the end of the frame.
class Stopwatch : QObject {
public:
    Stopwatch();

    /// Runs the event loop, with the frame clock following real time. Throws when the condition never holds.
    void runUntil(const std::function<bool()>& condition);
    void runFor(Duration time);
    void runToNextFrame();
    /// Until nothing moves, loads or is drawn any more; two seconds at most, since a video never rests.
    void runToRest();

    void tap(QPointF point);
    /// A quick stroke of the finger, which lifts while it still moves.
    void fling(QPointF from, QPointF to);

    /// The milliseconds spent on each frame drawn so far, since the end of the one before it.
    const std::vector<double>& frames() const { return frames_; }
    double total() const;

private:
    std::vector<double> frames_;
    double frameStart_;
};

} // namespace tavo::bench
