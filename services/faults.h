// The disturbances that a test has ordered for HTTP requests.
#pragma once

#include "services/http_server.h"

#include <chrono>
#include <variant>

namespace tavo::services {

class Faults {
public:
    struct Hang {};
    /// An answer in place of the real one, a delay, or a wait until `clear`.
    using Effect = std::variant<HttpResponse, std::chrono::milliseconds, Hang>;

    /// A negative `times` never runs out. Of several faults that match a request, the oldest takes it.
    void add(const QString& fragment, Effect effect, int times);

    /// True when a fault has taken the request. `serve` is what would have been done with it.
    bool disturb(const HttpRequest& request, const HttpResponder& responder, std::function<void()> serve);

    void clear();

private:
    struct Fault {
        QString fragment;
        Effect effect;
        int timesLeft;
    };

    std::vector<Fault> faults_;
    std::vector<std::function<void()>> hanging_;
    QObject delays_;
};

} // namespace tavo::services
