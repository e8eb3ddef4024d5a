// The records' changes that a copy of a list, asked of the server a moment ago, may lack: the writes of this device
// that have reached the server since, and the changes and deletions that live sync has brought in the meantime.
#pragma once

#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <set>

namespace tavo {

/// A change goes by the name of a record's write (`data/write_tasks.h`), whoever made it. It is kept only while a copy
/// asked for before it is on its way, so the changes of a long run take no room.
class RecentChanges {
public:
    /// Held by a reload from before it asks for its copy until it has taken the reply in.
    class Reading {
    public:
        Reading(Reading&& other) noexcept;
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        Reading& operator=(Reading&&) = delete;
        ~Reading();

        /// The names of the changes made since the copy was asked for.
        QSet<QString> since() const;

    private:
        friend RecentChanges;
        explicit Reading(quint64 mark);

        std::optional<quint64> mark_;
    };

    static RecentChanges& instance();

    /// Taken before the request goes out.
    [[nodiscard]] Reading read();
    /// The record of that write has changed in memory: a write of this device has landed, or live sync has brought
    /// another's version or deletion.
    void note(const QString& name);

    /// The changes still kept.
    std::size_t size() const { return changedAt_.size(); }

private:
    void forgetWhatNoReadingNeeds();

    quint64 changes_ = 0;
    std::map<QString, quint64> changedAt_; ///< By name, the count of changes when the last of that name was made.
    std::multiset<quint64> readings_;      ///< The marks of the readings under way.
};

} // namespace tavo
