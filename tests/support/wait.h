// Lets a test wait while the event loop and the frame clock run.
#pragma once

#include "platform/frame_clock.h"
#include "platform/lifetime.h"

#include <QString>

namespace tavo::test {

/// Handles pending events and moves the frame clock a step. The clock races while frames are waited for, so that
/// animations cost no time; otherwise it follows real time.
void pump();

/// Pumps until the condition holds. False when it still does not after 30 s, or TAVO_PATIENCE seconds.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Lets `time` pass on the frame clock at once, with events handled in between.
void pass(Duration time);

/// Pumps until the task is done, and gives its result or throws its error.
template <typename T>
T finish(Task<T> task) {
    detail::Outcome<T> outcome;
    bool done = false;
    Lifetime lifetime;
    lifetime.start([&]() -> Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await task;
            else
                outcome.return_value(co_await task);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        done = true;
    });
    if (!eventually([&] { return done; }))
        throw std::logic_error("the task did not finish");
    return outcome.take();
}

} // namespace tavo::test
