// A list of listeners, each of which is dropped when its owner's lifetime ends.
#pragma once

#include "platform/lifetime.h"

#include <vector>

namespace tavo {

template <typename... Arguments>
class Event {
public:
    void listen(const Lifetime& owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.alive; });
        listeners_.push_back({owner.alive(), std::move(callback)});
    }

    /// Calls the listeners in the order in which they came. They may add listeners or destroy the event.
    void operator()(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.alive)
                listener.callback(arguments...);
        }
    }

private:
    struct Listener {
        Alive alive;
        std::function<void(Arguments...)> callback;
    };

    std::vector<Listener> listeners_;
};

} // namespace tavo
