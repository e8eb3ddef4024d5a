// Draws what a tick of the frame clock changed in the same turn of the event loop, where Qt's update request would
// draw it a few milliseconds later, at a wakeup of its own.
#pragma once

#include "platform/frame_clock.h"

#include <QElapsedTimer>
#include <QPointer>

class QQuickWindow;

namespace tavo::ui {

/// While it lives, it watches the frame clock's ticks for one window, and draws at once the frames of something that
/// moves from tick to tick, as a tween does: from the second tick that changes what the window shows, as long as each
/// of them does. A tick that marks no item leaves its frame to Qt, in case it asked for one otherwise, and the first
/// tick of a move, or one that comes while the window waits for its update request, is drawn as Qt draws it, together
/// with whatever else changes meanwhile. So are ticks that follow each other sooner than Qt's timer would draw, as
/// those of a test that drives the clock do.
/// Whether the window has a frame to draw: an item has changed or waits for its polish, or an update is asked for.
bool frameAwaited(QQuickWindow& window);

class FramePacer final : TickWatcher {
public:
    explicit FramePacer(QQuickWindow& window);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

private:
    void ticksBegin() override;
    void ticksEnded() override;
    void letGo();

    QPointer<QQuickWindow> window_;
    QElapsedTimer began_;
    QElapsedTimer lastTicks_; ///< Since the last ticks began, in real time.
    qint64 ticksBefore_ = 0;
    int depth_ = 0;
    bool moving_ = false;  ///< Whether the last ticks changed what the window shows.
    bool holding_ = false; ///< Whether this pacer, not Qt's timer, answers the window's update request.
};

} // namespace tavo::ui
