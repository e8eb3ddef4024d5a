/*
 * Matches requests against the ordered faults; the first live match answers, delays or holds the
 * request, and without one the caller serves it.
 */
#include "services/faults.h"

#include <QTimer>

namespace tavo::services {

void Faults::add(const QString& fragment, Effect effect, int times) {
    faults_.push_back({fragment, std::move(effect), times});
}

bool Faults::disturb(const HttpRequest& request, const HttpResponder& responder, std::function<void()> serve) {
    const QString line = request.method + ' ' + request.path;
    const auto fault = std::ranges::find_if(faults_, [&](const Fault& candidate) {
        return candidate.timesLeft != 0 && line.contains(candidate.fragment, Qt::CaseInsensitive);
    });
    if (fault == faults_.end())
        return false;
    // A negative count stays as it is and so never reaches 0. A spent fault remains listed but is
    // skipped.
    if (fault->timesLeft > 0)
        --fault->timesLeft;

    if (const auto* response = std::get_if<HttpResponse>(&fault->effect))
        responder.send(*response);
    else if (const auto* delay = std::get_if<std::chrono::milliseconds>(&fault->effect))
        QTimer::singleShot(*delay, &delays_, std::move(serve));
    else
        hanging_.push_back(std::move(serve));
    return true;
}

void Faults::clear() {
    faults_.clear();
    // The list is emptied first, so a call that adds to hanging_ cannot disturb the loop. Delayed
    // requests keep their timers.
    for (const auto& serve : std::exchange(hanging_, {}))
        serve();
}

} // namespace tavo::services
