/*
 * Runs coroutines for an owner that can end at any moment, even from inside one of them. The
 * owner's state holds the runs by shared pointer, while a run points back weakly, so that they do
 * not keep each other alive in a circle. TaskRun::resume drops a wake-up once the run or its owner
 * is gone, and takes a finished run off the list.
 */
#include "platform/lifetime.h"

#include "platform/error.h"
#include "platform/log.h"

#include <list>

namespace tavo::detail {

struct LifetimeState {
    bool ended = false;
    std::list<std::shared_ptr<TaskRun>> runs;
};

/// One started task, with the chain of tasks that it awaits.
class TaskRun : public std::enable_shared_from_this<TaskRun> {
public:
    explicit TaskRun(Task<> task) : task_(std::move(task)) {}

    static void start(Task<> task, const std::shared_ptr<LifetimeState>& owner) {
        const auto run = std::make_shared<TaskRun>(std::move(task));
        run->owner_ = owner;
        // A list keeps this iterator valid while other runs come and go.
        run->place_ = owner->runs.insert(owner->runs.end(), run);
        run->task_.frame_.promise().run = run.get();
        run->resume(run->task_.frame_);
    }

    void resume(std::coroutine_handle<> frame) {
        // Held here, a task that ends its own lifetime is destroyed only once it has stopped running.
        const auto self = weak_from_this().lock();
        if (!self || !liveOwner())
            return;
        frame.resume();
        if (!task_.frame_.done())
            return;
        runLogged([this] { task_.await_resume(); });
        // Asked again, because the task may have ended its lifetime as it ran; the list is then
        // emptied and place_ no longer valid.
        if (const auto owner = liveOwner())
            owner->runs.erase(place_);
    }

private:
    std::shared_ptr<LifetimeState> liveOwner() const {
        auto owner = owner_.lock();
        return owner && !owner->ended ? owner : nullptr;
    }

    std::weak_ptr<LifetimeState> owner_;
    std::list<std::shared_ptr<TaskRun>>::iterator place_;
    Task<> task_;
};

void resume(TaskRun& run, std::coroutine_handle<> frame) {
    run.resume(frame);
}

} // namespace tavo::detail

namespace tavo {

Alive::operator bool() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

Lifetime::Lifetime() : state_(std::make_shared<detail::LifetimeState>()) {}

Lifetime::~Lifetime() {
    end();
}

void Lifetime::start(Task<> task) {
    if (state_)
        detail::TaskRun::start(std::move(task), state_);
}

void Lifetime::reset() {
    end();
    state_ = std::make_shared<detail::LifetimeState>();
}

void Lifetime::end() {
    // Emptied first, so that a start or end called while the tasks are being destroyed finds no
    // state and does nothing.
    const auto state = std::exchange(state_, nullptr);
    if (!state)
        return;
    // Set before the runs go, so that none is resumed while others are destroyed.
    state->ended = true;
    while (!state->runs.empty())
        state->runs.pop_back();
}

Lifetime& appLifetime() {
    static Lifetime lifetime;
    return lifetime;
}

void runLogged(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logError(messageOf(error));
    }
}

} // namespace tavo
