// Watches the window's touches and mouse, and hands them to the gestures under them.
#pragma once

#include "toolkit/gesture.h"

#include <deque>

class QPointingDevice;
class QQuickWindow;
class QTouchEvent;
class QWheelEvent;

namespace tavo::ui {

struct Gesture::State {
    Item view;
    Handlers handlers;
    Alive ownerAlive;
    bool registered = true;
    Lifetime tapWait; ///< Runs while a first tap waits for a second.
    std::optional<QPointF> firstTap;

    bool active() const { return registered && ownerAlive && view; }
};

class GestureRouter : public QObject {
public:
    explicit GestureRouter(QQuickWindow& window);

    /// The topmost object that takes input at this point of the canvas.
    QQuickItem* itemAt(QPointF point) const;
    /// Whether a finger or the mouse is down, whatever has taken it, or a tap waits to learn whether a second follows.
    bool engaged() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Gesture;
    using Target = std::shared_ptr<Gesture::State>;

    enum class Phase { Idle, Undecided, Panning, Pinching, Spent };

    bool route(QEvent* event);
    bool routeTouch(const QTouchEvent& event);
    bool routeWheel(const QWheelEvent& event);

    void press(QPointF point);
    void move(QPointF point);
    void spread(QPointF first, QPointF second);
    void release(bool cancelled);

    QQuickItem* itemAt(QQuickItem* item, QPointF point) const;
    std::vector<Target> gesturesOver(QQuickItem* item) const;
    Target firstCandidate(auto handler) const;
    void take(Target target, Phase phase);
    void tap(const Target& target, QPointF point);
    void track(QPointF point);

    QQuickWindow& window_;
    std::vector<Target> gestures_;

    Phase phase_ = Phase::Idle;
    std::vector<Target> candidates_;
    Target taker_;
    Pan pan_;
    Duration eventTime_{};
    std::deque<std::pair<Duration, QPointF>> trail_;
    double fingerDistance_ = 0;
    bool moved_ = false;
    bool onButton_ = false;
    const QPointingDevice* touchScreen_ = nullptr; ///< Null while the mouse is the finger.
    bool cancellingControls_ = false;
    Lifetime longPress_;
};

} // namespace tavo::ui
