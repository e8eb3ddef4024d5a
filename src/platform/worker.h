// Hops between the main thread and the worker threads.
#pragma once

#include "platform/lifetime.h"
#include "platform/promise.h"

namespace tavo {

/// Runs the action on the main thread, after the current event. Callable from any thread.
void postToMainThread(Action action);

namespace detail {
Task<> runOnWorker(Action work);
void runOnWorkerUnawaited(Action work);
} // namespace detail

/// Runs `work` on a worker thread and gives its result or its error. Cancelling the awaiting task skips work that has
/// not begun but cannot stop work that has, so `work` captures values only.
template <std::invocable Work, typename Result = std::invoke_result_t<Work>>
Task<Result> onWorker(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await detail::runOnWorker(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await detail::runOnWorker([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result); // NOLINT(bugprone-unchecked-optional-access): set unless `work` threw.
    }
}

/// Lets go of `value` on a worker thread, without waiting. Freeing much that was made long ago misses the processor's
/// caches at every step, time that the main thread owes its frames. The destructor must be safe on any thread.
template <typename T>
void letGoOnWorker(T value) {
    detail::runOnWorkerUnawaited(
        [held = std::make_shared<T>(std::move(value))] { [[maybe_unused]] const T gone = std::move(*held); });
}

/// Whether any work given to `onWorker` has yet to report back.
bool workersBusy();

/// Blocks until the worker threads are idle. For shutting down.
void drainWorkers();

} // namespace tavo
