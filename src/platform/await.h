// Ways to wait: for a Qt signal, and for a task with a bound on the time.
#pragma once

#include "platform/error.h"
#include "platform/frame_clock.h"
#include "platform/lifetime.h"
#include "platform/promise.h"

#include <QObject>

namespace tavo {

/// Deletes an object after the current event, so that a task may let go of the sender of the signal that woke it.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <typename T>
using Owned = std::unique_ptr<T, DeleteLater>;

/// Continues when the sender next emits the signal.
template <typename Sender, typename Signal>
Task<> emitted(Sender* sender, Signal signal) {
    const Promise<> done;
    const QObject connection;
    QObject::connect(sender, signal, &connection, [done] { done.resolve(); });
    co_await done;
}

class TimedOut : public Error {
public:
    TimedOut() : Error("操作超时") {}
};

/// The task's result, unless `limit` passes first: then the task is cancelled and `TimedOut` is thrown.
template <typename T>
Task<T> within(Duration limit, Task<T> task) {
    const Promise<T> first;
    Lifetime race;
    race.start([first, limit]() -> Task<> {
        co_await delay(limit);
        first.reject(std::make_exception_ptr(TimedOut()));
    });
    race.start(deliver(std::move(task), first));
    co_return co_await first;
}

/// Runs the task on the app's lifetime and gives its result: cancelling the caller ends only the waiting. An error
/// goes to the caller or, when that is gone, to the log.
template <typename T>
Task<T> onBehalfOfApp(Task<T> task) {
    const Promise<T> outcome;
    const Lifetime caller;
    appLifetime().start([outcome, waiting = caller.alive(), task = std::move(task)]() mutable -> Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome.resolve();
            } else {
                outcome.resolve(co_await task);
            }
        } catch (...) {
            if (!waiting)
                throw;
            outcome.reject(std::current_exception());
        }
    });
    co_return co_await outcome;
}

} // namespace tavo
