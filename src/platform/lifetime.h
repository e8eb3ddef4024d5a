// The owner of tasks and callbacks: when it ends, none of them runs again.
#pragma once

#include "platform/task.h"

#include <concepts>
#include <functional>
#include <memory>

namespace tavo {

using Action = std::function<void()>;

namespace detail {
struct LifetimeState;
}

/// Tells whether a lifetime still goes on, without keeping it going.
class Alive {
public:
    Alive() = default;
    explicit operator bool() const;

private:
    friend class Lifetime;
    explicit Alive(std::weak_ptr<detail::LifetimeState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::LifetimeState> state_;
};

class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    /// Runs the task up to its first wait and keeps it until it is done. An error that leaves it is logged.
    void start(Task<> task);

    /// The same, with the result dropped.
    template <typename T>
    void start(Task<T> task) {
        start([](Task<T> inner) -> Task<> { co_await inner; }(std::move(task)));
    }

    /// Starts a coroutine lambda and keeps its captures for as long as it runs.
    template <std::invocable Coroutine>
    void start(Coroutine coroutine) {
        start([](Coroutine kept) -> Task<> { co_await kept(); }(std::move(coroutine)));
    }

    /// A callback that does nothing once this lifetime has ended.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = alive(), callback = std::move(callback)]<typename... Arguments>(Arguments&&... arguments)
            requires std::invocable<const Callback&, Arguments...>
        {
            if (alive)
                callback(std::forward<Arguments>(arguments)...);
        };
    }

    Alive alive() const { return Alive(state_); }

    /// Cancels all that was started or guarded so far, and begins anew. A task may call this on its own lifetime:
    /// it then runs on to its next wait.
    void reset();

    /// Like `reset`, but for good: what is started afterwards never runs.
    void end();

private:
    std::shared_ptr<detail::LifetimeState> state_;
};

/// Owns the work that must outlive any page: saves, shares, deletions. It is reset when the app shuts down.
Lifetime& appLifetime();

/// Runs a callback on behalf of the event loop, which cannot take an exception: an error is logged.
void runLogged(const Action& action);

} // namespace tavo
