// Who may see a schedule and who may change it, and the one way in which a page gets at the record to change.
#pragma once

#include <QString>

#include <memory>

namespace tavo {

struct 档期信息;

/// Only its owner edits a schedule.
bool ownsSchedule(const 档期信息& schedule);

/// Staff see into their own schedules only.
bool mayViewSchedule(const 档期信息& schedule);

/// Its owner and the enterprise's may transfer or delete a schedule.
bool mayDisposeOf(const 档期信息& schedule);

/// The schedule as it is now. When it is gone, a dialog says so, every page closes and the result is null.
std::shared_ptr<档期信息> requireSchedule(const QString& code);

/// The same for a change that takes one of the rights above: without it, too, a dialog shows and the result is null.
std::shared_ptr<档期信息> requireSchedule(const QString& code, bool (&allowed)(const 档期信息&));

} // namespace tavo
