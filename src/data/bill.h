// A bill entry: an amount received or paid out, which may belong to a schedule.
#pragma once

#include "data/record_code.h"
#include "platform/date_time.h"
#include "platform/json/record.h"

namespace tavo {

struct 档期信息;

struct 账单流水 {
    enum class 流水类型 { 支出, 收入 };

    /// Dated now, with a code of its own and the user as its owner. It is in no list yet.
    账单流水();

    /// The same, to be read: the code is drawn only if the text has none.
    explicit 账单流水(json::Reading);
    void afterReading();

    DateTime 操作时间;
    流水类型 流水的类型 = 流水类型::支出;
    ScheduleLink 所属档期码;
    double 金额 = 0; ///< In yuan, and positive for an expense too.
    QString 备注;
    RecordCode 账单唯一码;
    QString 账单所属账号;
    QString 账单所属账号_昵称;

    const QString& code() const { return 账单唯一码; }
    bool isIncome() const { return 流水的类型 == 流水类型::收入; }
    bool 档期码存在() const { return !所属档期码.isEmpty(); }

    /// The entry's schedule; null when it has none, or that one is gone.
    std::shared_ptr<档期信息> schedule() const;

    /// The two main names of the schedule, two blanks apart; "" without a schedule.
    QString 标题名字() const;

    /// The schedule's entries, oldest first.
    static List<账单流水> 查看该档期下的所有账(const 档期信息& 档期);

    /// Queues the save.
    void 发送新建或者修改同步到php() const;
    void 发送同步到Socket其他人() const;

    /// Both of the above, as every edit ends.
    void saveAndAnnounce() const;

    /// Tells the administrators and the owner of a new entry.
    void 新建流水发送通知信息() const;

    /// Removes the entry at once and deletes it everywhere. Does nothing when it is no longer listed.
    void 删除该账目() const;

    static const json::Schema& schema();

private:
    explicit 账单流水(RecordCode code);
};

} // namespace tavo
