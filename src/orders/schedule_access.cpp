/*
 * Decides from the current account and role who may see, edit or dispose of a schedule, and looks
 * records up by code for pages about to use them. The rights are worked out afresh at each call,
 * so a transfer counts at once.
 */
#include "orders/schedule_access.h"

#include "data/game_manager.h"
#include "shell/page.h"

namespace tavo {

bool ownsSchedule(const 档期信息& schedule) {
    return schedule.归属账号 == GameManager::Sl实例->用户账号();
}

bool mayViewSchedule(const 档期信息& schedule) {
    return GameManager::Sl实例->企业内权限 != 企业内权限::员工 || ownsSchedule(schedule);
}

bool mayDisposeOf(const 档期信息& schedule) {
    return ownsSchedule(schedule) || GameManager::Sl实例->用户账号() == GameManager::Sl实例->企业版所属账号;
}

std::shared_ptr<档期信息> requireSchedule(const QString& code) {
    const auto schedule = saveInfo().根据唯一码_总档期查找一个档期(code);
    if (!schedule) {
        设备硬件调用::inform("订单不存在", "该订单已被删除!");
        UIManager::Sl实例->清空所有次页();
    }
    return schedule;
}

std::shared_ptr<档期信息> requireSchedule(const QString& code, bool (&allowed)(const 档期信息&)) {
    const auto schedule = requireSchedule(code);
    // A missing record has already had its dialog in the other overload.
    if (!schedule || allowed(*schedule))
        return schedule;
    设备硬件调用::inform("权限错误", "不能编辑别人的订单！");
    return nullptr;
}

} // namespace tavo
