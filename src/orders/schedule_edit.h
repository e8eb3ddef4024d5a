// One page's edits of a schedule, which show in the record at once and can still be taken back.
#pragma once

#include "data/schedule.h"

namespace tavo {

/// Live sync and reloads may replace the record meanwhile. The edits are therefore kept apart, and only the fields that
/// they have changed are laid over whichever record has the code: a transfer or a new quote survives them.
class ScheduleEdit {
public:
    /// What can be edited.
    struct Fields {
        基础信息 信息表;
        DateTime 档期办事日期;
        DateTime 仪式时间;

        bool operator==(const Fields&) const = default;
    };

    explicit ScheduleEdit(const 档期信息& schedule);

    const QString& code() const { return code_; }
    const Fields& fields() const { return edited_; }
    void change(const std::function<void(Fields&)>& edit);

    /// Writes the schedule to the server with the edits so far. They can be taken back all the same.
    void post();

    /// Keeps the edits, and saves and announces them. False when there were none.
    bool save();

    /// Takes the edits back, also from the server.
    void restore();

private:
    /// Null when the schedule is gone or has become someone else's.
    std::shared_ptr<档期信息> lookUp();
    std::shared_ptr<档期信息> apply();

    QString code_;
    Fields backup_;
    Fields edited_;
    std::optional<Fields> posted_;

    std::weak_ptr<档期信息> record_;
    Fields unedited_; ///< What `record_` holds without the edits.
};

} // namespace tavo
