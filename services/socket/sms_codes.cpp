/*
 * Keeps one live code for each phone and purpose, in memory; both send and redeem clear expired
 * codes before they look.
 */
#include "services/socket/sms_codes.h"

#include <QRandomGenerator>

namespace tavo::services {

bool SmsCodes::send(const QString& phone, const QString& purpose) {
    forgetExpired();
    if (waiting_.contains({phone, purpose}))
        return false;
    // The upper bound is exclusive, so codes run from 100000 to 999999 and have six digits.
    const QString code = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    // Delivery comes before storing: if it throws, no code is left waiting to block the next
    // request.
    deliver_({phone, purpose, code});
    waiting_[{phone, purpose}].code = code;
    return true;
}

bool SmsCodes::redeem(const QString& phone, const QString& purpose, const QString& code) {
    forgetExpired();
    const auto found = waiting_.find({phone, purpose});
    if (found == waiting_.end())
        return false;
    const bool right = found->second.code == code;
    // With five tries, the fifth wrong code erases the entry, and a new one can be sent at once.
    if (right || --found->second.triesLeft == 0)
        waiting_.erase(found);
    return right;
}

void SmsCodes::expireAll() {
    for (auto& [key, waiting] : waiting_)
        waiting.expiry.setRemainingTime(0);
}

void SmsCodes::forgetExpired() {
    std::erase_if(waiting_, [](const auto& entry) { return entry.second.expiry.hasExpired(); });
}

} // namespace tavo::services
