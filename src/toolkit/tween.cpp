/*
 * Eases a number by the time elapsed, not by frames counted.
 */
#include "toolkit/tween.h"

#include <cmath>

namespace tavo::ui {

Task<> tween(double from, double to, Duration time, std::function<void(double)> apply, QEasingCurve::Type ease) {
    const QEasingCurve curve(ease);
    FrameClock& clock = FrameClock::instance();
    const Duration start = clock.now();
    for (co_await clock.nextFrame(); clock.now() - start < time; co_await clock.nextFrame()) {
        const double progress = std::chrono::duration<double>(clock.now() - start) / time;
        apply(std::lerp(from, to, curve.valueForProgress(progress)));
    }
    // Progress stays below 1 in the loop, so the end value comes from here, even for a zero time.
    apply(to);
}

} // namespace tavo::ui
