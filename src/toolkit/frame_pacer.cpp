#include "toolkit/frame_pacer.h"

#include <QQuickWindow>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace tavo::ui {
namespace {

/// Qt's wait from an update request to its frame.
constexpr qint64 updateWait = std::chrono::nanoseconds(5ms).count();
/// After a pause this long, a move starts anew.
constexpr qint64 longestBeat = std::chrono::nanoseconds(50ms).count();

bool hasChanges(QQuickWindowPrivate& window) {
    // What changes marks items dirty or asks for their polish, and either of them asks for a frame.
    return window.dirtyItemList || !window.itemsToPolish.isEmpty();
}

} // namespace

bool frameAwaited(QQuickWindow& window) {
    QQuickWindowPrivate& state = *QQuickWindowPrivate::get(&window);
    return state.updateRequestPending || hasChanges(state);
}

FramePacer::FramePacer(QQuickWindow& window) : window_(&window) {
    Q_ASSERT(!FrameClock::instance().watcher());
    FrameClock::instance().setWatcher(this);
}

FramePacer::~FramePacer() {
    letGo();
    if (FrameClock::instance().watcher() == this)
        FrameClock::instance().setWatcher(nullptr);
}

// A window asks for its frame by its update request, which Qt answers from a timer of its own: a second wakeup in
// every frame of a tween. While the ticks run, the request counts as made, so that their changes ask for nothing, and
// the frame is drawn once they are through. The request is Qt's private flag, which a new Qt needs checked.
void FramePacer::ticksBegin() {
    if (depth_++ > 0)
        return;
    ticksBefore_ = FrameClock::instance().ticks();
    began_.start();
    const qint64 sinceLast = lastTicks_.isValid() ? lastTicks_.nsecsElapsed() : 0;
    const bool onTheBeat = sinceLast >= updateWait && sinceLast < longestBeat;
    if (!moving_ || !onTheBeat || !window_ || !window_->handle())
        return;
    QQuickWindowPrivate* const window = QQuickWindowPrivate::get(window_);
    holding_ = !window->updateRequestPending;
    window->updateRequestPending = true;
}

void FramePacer::ticksEnded() {
    if (depth_ == 0 || --depth_ > 0)
        return;
    QQuickWindowPrivate* const window = window_ ? QQuickWindowPrivate::get(window_) : nullptr;
    const bool ticked = FrameClock::instance().ticks() != ticksBefore_;
    const bool changed = ticked && window && hasChanges(*window);
    if (ticked) {
        moving_ = changed;
        lastTicks_ = began_;
    }
    if (!std::exchange(holding_, false) || !window)
        return;
    if (changed && window_->handle()) {
        window_->handle()->deliverUpdateRequest();
        return;
    }
    window->updateRequestPending = false;
    // What ran may have asked for a frame that the lists do not show (a window's colour, a direct update), and the
    // held flag swallowed that request: Qt's timer answers it, as it would have. The move has ended, so this comes
    // once. Where nothing ticked, nothing ran to ask.
    if (ticked)
        window_->requestUpdate();
}

void FramePacer::letGo() {
    if (std::exchange(holding_, false) && window_) {
        QQuickWindowPrivate::get(window_)->updateRequestPending = false;
        window_->requestUpdate(); // What the ticks changed so far is drawn as Qt draws it.
    }
}

} // namespace tavo::ui
