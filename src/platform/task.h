// A coroutine of the main thread that is cancelled by being destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace tavo {

template <typename T = void>
class Task;

namespace detail {

class TaskRun;

/// Continues `frame`, the innermost coroutine of `run`.
void resume(TaskRun& run, std::coroutine_handle<> frame);

/// A value or the error that took its place.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;

    void return_value(T result) { value.emplace(std::move(result)); }
    T take() {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value); // NOLINT(bugprone-unchecked-optional-access): set unless there is an error.
    }
};

template <>
struct Outcome<void> {
    std::exception_ptr error;

    void return_void() {}
    void take() const {
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace detail

/// A task does nothing until it is awaited, or started by a `Lifetime`. When that lifetime ends, the task and all
/// that it awaits are destroyed where they stand: their locals unwind and no further line of them runs.
///
/// A coroutine outlives the expression that called it, so it takes its parameters by value.
template <typename T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Outcome<T> {
        detail::TaskRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void unhandled_exception() { this->error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <typename Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) noexcept {
        frame_.promise().run = caller.promise().run;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() { return frame_.promise().take(); }

private:
    friend class detail::TaskRun;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Task(Frame frame) : frame_(frame) {}

    Frame frame_;
};

} // namespace tavo
