/*
 * Turns the window's pointer events into presses, moves, spreads and releases of one touch, whose
 * state is `phase_`. A press collects the gestures from the item under the finger outwards. A pan,
 * a pinch or a long press may then claim the touch through `take`, which makes the controls drop
 * it, and a pinch may still replace a pan. A release that finds the touch unclaimed and not
 * strayed is a tap. The wheel bypasses the phases.
 */
#include "toolkit/gesture_router.h"

#include "toolkit/tappable_item.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

namespace tavo::ui {
namespace {

constexpr double slop = 10;           ///< How far a finger may stray and still tap.
constexpr double doubleTapReach = 48; ///< How far apart the two taps of a double tap may be.
constexpr Duration trailLength = 100ms;

double distance(QPointF a, QPointF b) {
    return QLineF(a, b).length();
}

bool isButton(const QQuickItem* item) {
    return item->inherits("QQuickAbstractButton");
}

/// Whether the item keeps its touches from the gestures of the items under it. A lookup by name searches every
/// property of the type and its bases, for each item from the finger to the window; yet an item without properties
/// declared by a template has the flag only as a tappable control.
bool stopsGestures(const QQuickItem* item) {
    if (QObjectPrivate::get(item)->metaObject)
        return item->property("stopsGestures").toBool();
    const auto* tappable = qobject_cast<const TappableItem*>(item);
    return tappable && tappable->stopsGestures();
}

} // namespace

GestureRouter::GestureRouter(QQuickWindow& window) : window_(window) {
    window.installEventFilter(this);
}

bool GestureRouter::eventFilter(QObject*, QEvent* event) {
    // The cancel that `take` sends passes through this filter too. Routing it would release the
    // very gesture that has just taken the touch.
    if (!event->isPointerEvent() || cancellingControls_)
        return false;
    // By the event's own time: moves that queued up behind a busy frame must not pass for a flick.
    eventTime_ = std::chrono::milliseconds(static_cast<QPointerEvent*>(event)->timestamp());
    bool taken = false;
    runLogged([&] { taken = route(event); });
    return taken;
}

bool GestureRouter::route(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return routeTouch(*static_cast<QTouchEvent*>(event));
    case QEvent::Wheel: return routeWheel(*static_cast<QWheelEvent*>(event));
    default: return false;
    }

    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (mouse.device()->type() == QInputDevice::DeviceType::TouchScreen)
        return false; // Made from a touch that has been seen already.
    if (event->type() == QEvent::MouseMove) {
        move(mouse.position());
        return taker_ != nullptr;
    }
    if (mouse.button() == Qt::LeftButton) {
        touchScreen_ = nullptr;
        event->type() == QEvent::MouseButtonPress ? press(mouse.position()) : release(false);
    }
    // The controls see each press and release of the mouse, even when a gesture holds the drag;
    // only moves are withheld.
    return false;
}

bool GestureRouter::routeTouch(const QTouchEvent& event) {
    // Only fingers still down count. After a pinch loses one finger, the other goes to `move`,
    // which ignores it in that phase, so no pan begins before a new press.
    QList<QPointF> fingers;
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Released)
            fingers << point.position();
    }
    touchScreen_ = event.pointingDevice();
    if (event.type() == QEvent::TouchCancel || fingers.isEmpty()) {
        // Read first, because `release` empties `taker_`.
        const bool taken = taker_ != nullptr;
        release(event.type() == QEvent::TouchCancel);
        return taken;
    }
    if (event.type() == QEvent::TouchBegin)
        press(fingers[0]);
    fingers.size() > 1 ? spread(fingers[0], fingers[1]) : move(fingers[0]);
    return taker_ != nullptr;
}

bool GestureRouter::routeWheel(const QWheelEvent& event) {
    for (const Target& target : gesturesOver(itemAt(event.position()))) {
        if (!target->handlers.pinch)
            continue;
        // The angle goes into the exponent, so equal turns there and back cancel out. A notch of
        // 120 gives 1.0015^120, about 1.2, and one of -120 about 0.84.
        target->handlers.pinch({event.position(), std::pow(1.0015, event.angleDelta().y())});
        if (target->handlers.pinchEnd)
            target->handlers.pinchEnd();
        return true;
    }
    return false;
}

GestureRouter::Target GestureRouter::firstCandidate(auto handler) const {
    const auto found = std::ranges::find_if(
        candidates_, [&](const Target& target) { return target->active() && target->handlers.*handler; });
    return found == candidates_.end() ? nullptr : *found;
}

void GestureRouter::press(QPointF point) {
    // Ends whatever an earlier touch left open, should its release never have arrived. As a
    // cancel, it cannot turn into a tap.
    release(true);
    QQuickItem* item = itemAt(point);
    candidates_ = gesturesOver(item);
    phase_ = Phase::Undecided;
    pan_ = {.start = point, .position = point};
    trail_ = {{eventTime_, point}};
    moved_ = false;

    const Target tapped = firstCandidate(&Gesture::Handlers::tap);
    // A tap on a button is the button's own, so gestures further out stay silent, while a tap
    // gesture set on the button itself still runs.
    onButton_ = item && isButton(item) && !(tapped && tapped->view.quickItem() == item);

    if (const Target target = firstCandidate(&Gesture::Handlers::longPress)) {
        longPress_.start([this, target, point]() -> Task<> {
            co_await delay(target->handlers.longPressTime);
            // `Spent` keeps the rest of the touch from panning, pinching or tapping, so lifting
            // the finger after a long press does nothing more.
            take(target, Phase::Spent);
            if (target->active())
                target->handlers.longPress(point);
        });
    }
}

void GestureRouter::track(QPointF point) {
    trail_.emplace_back(eventTime_, point);
    // The newest entry has an age of zero, so the trail never runs empty. With samples at 0, 50
    // and 120 ms and x = 0, 30 and 100, the first is dropped and the speed is 70 units in 0.07 s,
    // or 1000 a second.
    while (eventTime_ - trail_.front().first > trailLength)
        trail_.pop_front();
    const double seconds = std::chrono::duration<double>(eventTime_ - trail_.front().first).count();
    pan_.velocity = seconds > 0 ? (point - trail_.front().second) / seconds : QPointF();
    pan_.step = point - std::exchange(pan_.position, point);
}

void GestureRouter::move(QPointF point) {
    if (phase_ != Phase::Undecided && phase_ != Phase::Panning)
        return;
    track(point);
    if (phase_ == Phase::Undecided) {
        // Once the finger has gone beyond the slop, `moved_` stays set, so a return to the start
        // does not make it a tap again.
        if (!moved_ && distance(pan_.start, point) <= slop)
            return;
        longPress_.reset();
        // The gestures have the first choice. After that, a list that has begun to scroll keeps the finger.
        const QQuickItem* grabber = window_.mouseGrabberItem();
        if (std::exchange(moved_, true) && grabber && grabber->property("dragging").toBool())
            return;
        // Moves before the taking were not reported, so the first step holds them all. After moves
        // from 0 to 6 and then 14, it is 14 rather than 8, and the steps add up to `total()`.
        pan_.step = pan_.total();
        const auto taker = std::ranges::find_if(candidates_, [&](const Target& target) {
            const auto& handlers = target->handlers;
            return target->active() && handlers.pan && (!handlers.wantsPan || handlers.wantsPan(pan_));
        });
        if (taker == candidates_.end())
            return;
        take(*taker, Phase::Panning);
    }
    if (const Target target = taker_; target->active())
        target->handlers.pan(pan_);
}

void GestureRouter::spread(QPointF first, QPointF second) {
    // Updated before any gesture has taken the pinch, so the first reported step compares with the
    // previous event. From 100 apart to 125 the step is 1.25. The floor of 1 keeps the division
    // from meeting zero.
    const double before = std::exchange(fingerDistance_, std::max(distance(first, second), 1.0));
    moved_ = true;
    if (phase_ == Phase::Pinching) {
        if (const Target target = taker_; target->active())
            target->handlers.pinch({(first + second) / 2, fingerDistance_ / before});
        return;
    }
    const Target target = firstCandidate(&Gesture::Handlers::pinch);
    if (!target || phase_ == Phase::Idle || phase_ == Phase::Spent)
        return;
    // The pan ends before the pinch begins, and without speed, so its handler does not see a
    // flick.
    if (phase_ == Phase::Panning && taker_->active() && taker_->handlers.panEnd) {
        pan_.velocity = {};
        taker_->handlers.panEnd(pan_);
    }
    take(target, Phase::Pinching);
}

// Sets the phase to idle and empties `candidates_` and `taker_` before it calls a handler, which
// thus finds the router ready for a new touch. Cancelling prevents a tap, but a pan or pinch under
// way still gets its end call.
void GestureRouter::release(bool cancelled) {
    longPress_.reset();
    const Phase phase = std::exchange(phase_, Phase::Idle);
    const bool isTap = phase == Phase::Undecided && !moved_ && !onButton_ && !cancelled;
    const Target target = isTap ? firstCandidate(&Gesture::Handlers::tap) : std::exchange(taker_, nullptr);
    candidates_.clear();
    if (!target || !target->active())
        return;
    if (isTap) {
        tap(target, pan_.position);
    } else if (phase == Phase::Panning && target->handlers.panEnd) {
        track(pan_.position); // A finger that rested before it lifted has no speed.
        target->handlers.panEnd(pan_);
    } else if (phase == Phase::Pinching && target->handlers.pinchEnd) {
        target->handlers.pinchEnd();
    }
}

void GestureRouter::tap(const Target& target, QPointF point) {
    if (!target->handlers.doubleTap)
        return target->handlers.tap(point);
    target->tapWait.reset();
    if (const auto first = std::exchange(target->firstTap, std::nullopt);
        first && distance(*first, point) <= doubleTapReach)
        return target->handlers.doubleTap(point);
    target->firstTap = point;
    // The time runs from release to release. With 300 ms, a second tap lifted after 200 ms makes a
    // double tap, while one lifted after 350 finds the first already delivered and becomes a first
    // tap itself.
    target->tapWait.start([target, point]() -> Task<> {
        co_await delay(target->handlers.doubleTapTime);
        target->firstTap.reset();
        if (target->active() && target->view.shown())
            target->handlers.tap(point);
    });
}

void GestureRouter::take(Target target, Phase phase) {
    longPress_.reset();
    taker_ = std::move(target);
    taker_->tapWait.reset();
    taker_->firstTap.reset();
    phase_ = phase;

    const QScopedValueRollback guard(cancellingControls_, true);
    if (QQuickItem* grabber = window_.mouseGrabberItem())
        grabber->ungrabMouse();
    // A touch has grabs of its own, which ungrabbing the mouse does not end; a cancel sent to the
    // window does.
    if (touchScreen_) {
        QTouchEvent cancel(QEvent::TouchCancel, touchScreen_);
        QCoreApplication::sendEvent(&window_, &cancel);
    }
}

bool GestureRouter::engaged() const {
    return phase_ != Phase::Idle ||
           std::ranges::any_of(gestures_, [](const Target& target) { return target->firstTap.has_value(); });
}

QQuickItem* GestureRouter::itemAt(QPointF point) const {
    QQuickItem* root = window_.contentItem();
    return itemAt(root, root->mapFromScene(point));
}

/// `point` is in the item's own coordinates. Each level maps it on from its parent's, since mapping from the scene
/// at every item would climb to the window again and again, and the children come in the order they are painted in,
/// sorted once for all the walks.
QQuickItem* GestureRouter::itemAt(QQuickItem* item, QPointF point) const {
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    // A child may reach beyond its parent and still be hit there, so a miss ends the walk early
    // only where the item clips.
    const bool inside = item->contains(point);
    if (item->clip() && !inside)
        return nullptr;
    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        QTransform toParent;
        QQuickItemPrivate::get(*child)->itemToParentTransform(toParent);
        if (QQuickItem* found = itemAt(*child, toParent.inverted().map(point)))
            return found;
    }
    if (!inside)
        return nullptr;
    // Texts are passed over, so that a label does not hide what takes input beneath it, unless a
    // gesture is set on the text itself.
    const bool takesInput = item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
    const auto isView = [&](const Target& target) { return target->active() && target->view.quickItem() == item; };
    return takesInput || std::ranges::any_of(gestures_, isView) ? item : nullptr;
}

// Goes from the item up through its parents, so the innermost gestures come first. An item that
// stops gestures still contributes its own before the walk ends.
std::vector<GestureRouter::Target> GestureRouter::gesturesOver(QQuickItem* item) const {
    std::vector<Target> found;
    for (; item; item = item->parentItem()) {
        std::ranges::copy_if(gestures_, std::back_inserter(found), [&](const Target& target) {
            return target->active() && target->view.quickItem() == item;
        });
        if (stopsGestures(item))
            break;
    }
    return found;
}

} // namespace tavo::ui
