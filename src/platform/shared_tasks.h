// Lets everyone who asks for the same thing at the same time share one run of the work.
#pragma once

#include "platform/lifetime.h"
#include "platform/promise.h"

#include <QString>

#include <map>

namespace tavo {

template <typename T>
class SharedTasks {
public:
    /// Awaits the run that has this key, or else starts `work` as that run. A run is cancelled when the last of those
    /// who await it is, and its key is free again however it ends.
    Task<T> join(QString key, Task<T> work) {
        std::erase_if(runs_, [](const auto& entry) { return !isRunning(entry.second); });
        auto run = runs_[key].lock();
        if (!run) {
            runs_[key] = run = std::make_shared<Run>();
            run->lifetime.start(deliver(std::move(work), run->result));
        }
        co_return co_await run->result;
    }

    bool contains(const QString& key) const {
        const auto found = runs_.find(key);
        return found != runs_.end() && isRunning(found->second);
    }

private:
    struct Run {
        Promise<T> result;
        Lifetime lifetime;
    };

    static bool isRunning(const std::weak_ptr<Run>& entry) {
        const auto run = entry.lock();
        return run && !run->result.settled();
    }

    std::map<QString, std::weak_ptr<Run>> runs_;
};

} // namespace tavo
