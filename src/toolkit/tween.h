// Moves a number from one value to another on the frame clock.
#pragma once

#include "platform/frame_clock.h"

#include <QEasingCurve>

#include <functional>

namespace tavo::ui {

/// Calls `apply` once a frame, the last time with exactly `to`. For one property of an object, see `Item::animate`.
Task<> tween(double from, double to, Duration time, std::function<void(double)> apply,
             QEasingCurve::Type ease = QEasingCurve::OutQuad);

} // namespace tavo::ui
