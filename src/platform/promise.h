// A result that a callback delivers later and that any number of tasks can await.
#pragma once

#include "platform/task.h"

#include <deque>
#include <type_traits>

namespace tavo {

/// Copies share one result. The first `resolve` or `reject` counts, and continues the waiting tasks at once, in the
/// order in which they came. Main thread only.
template <typename T = void>
class Promise {
    class Waiter;

    struct State {
        bool settled = false;
        detail::Outcome<T> outcome;
        std::deque<Waiter*> waiters;
    };

public:
    void resolve() const
        requires std::is_void_v<T>
    {
        settle([](auto&) {});
    }

    template <typename Value = T>
    void resolve(Value&& value) const {
        settle([&](auto& outcome) { outcome.return_value(std::forward<Value>(value)); });
    }

    void reject(std::exception_ptr error) const {
        settle([&](auto& outcome) { outcome.error = std::move(error); });
    }

    bool settled() const { return state_->settled; }

    Waiter operator co_await() const { return Waiter(state_); }

private:
    class Waiter {
    public:
        explicit Waiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Waiter(const Waiter&) = delete;
        ~Waiter() {
            if (queued_)
                std::erase(state_->waiters, this);
        }

        bool await_ready() const noexcept { return state_->settled; }
        template <typename Caller>
        void await_suspend(std::coroutine_handle<Caller> frame) {
            run_ = frame.promise().run;
            frame_ = frame;
            state_->waiters.push_back(this);
            queued_ = true;
        }
        T await_resume() const { return detail::Outcome<T>(state_->outcome).take(); }

        /// Once it is off the list.
        void wake() {
            queued_ = false;
            detail::resume(*run_, frame_);
        }

    private:
        std::shared_ptr<State> state_;
        detail::TaskRun* run_ = nullptr;
        std::coroutine_handle<> frame_;
        bool queued_ = false;
    };

    void settle(auto fill) const {
        const auto state = state_; // A woken task may destroy this promise.
        if (std::exchange(state->settled, true))
            return;
        fill(state->outcome);
        while (!state->waiters.empty()) {
            Waiter* waiter = state->waiters.front();
            state->waiters.pop_front();
            waiter->wake();
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Settles the promise with the task's result or its error.
template <typename T>
Task<> deliver(Task<T> task, Promise<T> promise) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            promise.resolve();
        } else {
            promise.resolve(co_await task);
        }
    } catch (...) {
        promise.reject(std::current_exception());
    }
}

} // namespace tavo
