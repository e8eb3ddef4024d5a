/*
 * Lays a page's edits over the live record by comparing snapshots. `backup_` holds the fields at
 * opening, `edited_` the fields as wanted now, and `unedited_` the current record without the
 * edits. Each change goes through `apply`, which looks the record up and writes the merged fields
 * into it.
 */
#include "orders/schedule_edit.h"

#include "data/game_manager.h"
#include "orders/schedule_access.h"

namespace tavo {
namespace {

using Fields = ScheduleEdit::Fields;

Fields fieldsOf(const 档期信息& schedule) {
    return {schedule.信息表, schedule.档期办事日期, schedule.仪式时间};
}

void assign(档期信息& schedule, const Fields& fields) {
    schedule.信息表.赋值数据(fields.信息表);
    schedule.档期办事日期 = fields.档期办事日期;
    schedule.仪式时间 = fields.仪式时间;
}

/// `base` with every field that differs between `before` and `after` taken from `after`.
Fields withChanges(Fields base, const Fields& before, const Fields& after) {
    const auto take = [](auto& target, const auto& from, const auto& to) {
        if (from != to)
            target = to;
    };
    for (const auto text : {&基础信息::联系人1电话, &基础信息::联系人2电话, &基础信息::酒店, &基础信息::新郎,
                            &基础信息::新娘, &基础信息::新郎地址, &基础信息::新娘地址})
        take(base.信息表.*text, before.信息表.*text, after.信息表.*text);
    take(base.信息表.备注, before.信息表.备注, after.信息表.备注);
    take(base.档期办事日期, before.档期办事日期, after.档期办事日期);
    take(base.仪式时间, before.仪式时间, after.仪式时间);
    return base;
}

} // namespace

ScheduleEdit::ScheduleEdit(const 档期信息& schedule)
    : code_(schedule.code()), backup_(fieldsOf(schedule)), edited_(backup_) {}

std::shared_ptr<档期信息> ScheduleEdit::lookUp() {
    const auto schedule = saveInfo().总档期.find(code_);
    if (!schedule || !ownsSchedule(*schedule))
        return nullptr;
    // Another object under the same code means the record was replaced. Say the hotel was A at
    // opening and B was posted: a reload brings B, and since posted and backup differ there,
    // `unedited_` gets A again. Fields that were not posted keep the reloaded value.
    if (schedule != record_.lock()) {
        record_ = schedule;
        // A reload brings back what was posted from here, and that is no part of the unedited schedule.
        unedited_ = withChanges(fieldsOf(*schedule), posted_.value_or(backup_), backup_);
    }
    return schedule;
}

std::shared_ptr<档期信息> ScheduleEdit::apply() {
    const auto schedule = lookUp();
    // Merging starts from `unedited_`, not from the record, so a field set back to its opening
    // value loses its earlier edit.
    if (schedule)
        assign(*schedule, withChanges(unedited_, backup_, edited_));
    return schedule;
}

void ScheduleEdit::change(const std::function<void(Fields&)>& edit) {
    edit(edited_);
    apply();
}

void ScheduleEdit::post() {
    if (const auto schedule = apply()) {
        posted_ = edited_;
        schedule->档期php数据同步();
    }
}

bool ScheduleEdit::save() {
    // Edits undone by hand may have been posted before, so `restore` still has to run.
    if (edited_ == backup_) {
        restore();
        return false;
    }
    const auto schedule = apply();
    if (schedule)
        schedule->saveAndAnnounce();
    return schedule != nullptr;
}

void ScheduleEdit::restore() {
    edited_ = backup_;
    const auto schedule = apply();
    // Only posted edits need a second write to the server, and clearing `posted_` keeps a repeated
    // call from sending it again.
    if (schedule && std::exchange(posted_, {}))
        schedule->档期php数据同步();
}

} // namespace tavo
