// Recognises pans, pinches, taps and long presses over an object. The mouse drags like a finger, and its wheel pinches.
#pragma once

#include "toolkit/item.h"

namespace tavo::ui {

class GestureRouter;

/// One finger on the move. Positions are on the canvas, with y pointing down.
struct Pan {
    QPointF start;
    QPointF position;
    QPointF step;     ///< Since the last call.
    QPointF velocity; ///< In canvas units a second.

    QPointF total() const { return position - start; }
    double speed() const;
    /// Between the movement so far and the rightward direction: 0 to 180 degrees.
    double angle() const;
};

struct Pinch {
    QPointF centre;
    double step = 1; ///< The change of scale since the last call.
};

/// A gesture sees the touches that begin on its object or within it, unless something else lies on top there or they
/// begin on a control with `stopsGestures`. Once it takes a touch, the controls under the finger lose it.
class Gesture {
public:
    struct Handlers {
        /// Asked on each move until one gesture takes the pan, the innermost first. Absent: every pan is taken.
        std::function<bool(const Pan&)> wantsPan;
        std::function<void(const Pan&)> pan;
        std::function<void(const Pan&)> panEnd;
        std::function<void(const Pinch&)> pinch;
        Action pinchEnd;
        /// Where there is a `doubleTap`, this waits until no second tap can follow.
        std::function<void(QPointF)> tap;
        std::function<void(QPointF)> doubleTap;
        std::function<void(QPointF)> longPress;
        Duration longPressTime = 500ms;
        Duration doubleTapTime = 300ms;
    };

    Gesture(Item view, Handlers handlers);
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    ~Gesture();

private:
    friend class GestureRouter;
    struct State;

    std::shared_ptr<State> state_;
};

} // namespace tavo::ui
