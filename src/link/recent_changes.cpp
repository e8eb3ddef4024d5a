#include "link/recent_changes.h"

namespace tavo {

RecentChanges::Reading::Reading(quint64 mark) : mark_(mark) {
    instance().readings_.insert(mark);
}

RecentChanges::Reading::Reading(Reading&& other) noexcept : mark_(std::exchange(other.mark_, std::nullopt)) {}

RecentChanges::Reading::~Reading() {
    if (!mark_)
        return;
    RecentChanges& changes = instance();
    changes.readings_.erase(changes.readings_.find(*mark_));
    changes.forgetWhatNoReadingNeeds();
}

QSet<QString> RecentChanges::Reading::since() const {
    QSet<QString> names;
    for (const auto& [name, change] : instance().changedAt_) {
        if (change > *mark_)
            names.insert(name);
    }
    return names;
}

RecentChanges& RecentChanges::instance() {
    // Never destroyed: a reading may end as the app's last tasks unwind at exit.
    static auto* const changes = new RecentChanges;
    return *changes;
}

RecentChanges::Reading RecentChanges::read() {
    return Reading(changes_);
}

void RecentChanges::note(const QString& name) {
    ++changes_;
    if (!readings_.empty())
        changedAt_[name] = changes_;
}

void RecentChanges::forgetWhatNoReadingNeeds() {
    // A reading needs the changes made after its mark, so the oldest reading needs the most.
    const quint64 oldest = readings_.empty() ? changes_ : *readings_.begin();
    std::erase_if(changedAt_, [oldest](const auto& entry) { return entry.second <= oldest; });
}

} // namespace tavo
