/*
 * Marks notices as read, takes in new ones and opens what a notice is about. route picks a handler
 * by the notice's type, and the handler reads the jump text in its own format. A notice's readers
 * are kept as one string of phones, each followed by a semicolon: markRead appends to it and 判断未读
 * searches it.
 */
#include "account/notice_jumps.h"

#include "account/company_page.h"
#include "account/notice_tab.h"
#include "account/personal_entries.h"
#include "account/staff_page.h"
#include "data/game_manager.h"
#include "link/scripts.h"
#include "orders/bill_sheets.h"
#include "orders/schedule_page.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/number_format.h"
#include "upload/uploaded_plans_page.h"

namespace tavo {

void markRead(List<通知> notices) { // NOLINT(performance-unnecessary-value-param): may be the unread list itself.
    for (const auto& notice : notices) {
        notice->已读人员 += GameManager::Sl实例->用户账号() + ";";
        功能相关::把通知设置为已读发送php(QString::number(notice->Id));
        std::erase(企业版信息::未读通知, notice);
    }
    // Refreshed after the loop, so a whole batch costs one update of the count and the lists.
    UIManager::Sl实例->刷新未读消息数();
    UIManager::Sl实例->通知页面->刷新全部与未读();
}

namespace 通知跳转回调功能 {
namespace {

// Accepts the target by name or as a number. Any other text gives no value, and 订单类 then opens
// nothing.
std::optional<订单类跳转细分> orderTarget(const QString& text) {
    using enum 订单类跳转细分;
    if (text == "订单详情" || text == "订单设计图")
        return text == "订单详情" ? 订单详情 : 订单设计图;
    const std::optional<int> number = parseInt(text);
    return number ? std::optional(static_cast<订单类跳转细分>(*number)) : std::nullopt;
}

void 订单类(const QString& 跳转信息) {
    const QStringList fields = splitFields(跳转信息);
    const auto target = orderTarget(fields.value(0));
    if (!target || fields.size() < 2)
        return;
    const auto schedule = saveInfo().总档期.find(fields[1]);
    if (!schedule)
        return logError("未找到档期! {0}", fields[1]);
    档期详情主页* page = openSchedule(schedule);
    // The design picture is opened from the schedule's page, so that page has to be there first.
    if (page && target == 订单类跳转细分::订单设计图)
        page->创建_设计效果图();
}

void 账单收支类(const QString& 跳转信息) {
    if (const auto entry = saveInfo().总账单流水.find(跳转信息))
        ui::create<流水账单详情>(*entry);
    else
        logError("该流水已经不存在!");
}

void 公司信息(const QString&) {
    openPage<公司基本信息页面>();
}

void 小程序(const QString&) {
    进入小程序预览();
}

} // namespace

bool 判断未读(const QString& 已读人员) {
    // Splitting "A;B;" gives "A", "B" and an empty part. Whole parts are compared, so a phone is
    // not found inside a longer entry.
    return 已读人员.isEmpty() || !已读人员.split(';').contains(GameManager::Sl实例->用户账号());
}

void 添加1个通知(const std::shared_ptr<通知>& t) {
    企业版信息::全部通知.insert(企业版信息::全部通知.begin(), t);
    if (判断未读(t->已读人员))
        企业版信息::未读通知.insert(企业版信息::未读通知.begin(), t);
    UIManager& manager = *UIManager::Sl实例;
    manager.刷新未读消息数();
    // While the tab is hidden only the count is refreshed here, not the lists.
    if (manager.通知页面->root().shown())
        manager.通知页面->刷新全部与未读();
}

void route(const 通知& notice) {
    static const std::map<QString, void (*)(const QString&)> jumps{
        {"订单类", 订单类}, {"账单收支类", 账单收支类}, {"人员类", 人员类}, {"公司信息", 公司信息}, {"小程序", 小程序},
    };
    // A type that 通知 knows but that has no entry in the table is passed over in silence; only an
    // unknown one is logged.
    if (const auto jump = jumps.find(notice.类型); jump != jumps.end())
        jump->second(notice.跳转信息);
    else if (!notice.type())
        logError("{0} 并不在 通知.类型枚举 中存在", notice.类型);
}

void 人员类(const QString& 跳转信息) {
    // Leaves a staff page that is on top first, so that the new one takes its place.
    if (UIManager::Sl实例->top<企业人员管理页面>())
        UIManager::Sl实例->返回当前页面();
    打开企业人员管理页面(跳转信息);
}

void 打开企业人员管理页面(const QString& 跳转信息) {
    auto& page = openPage<企业人员管理页面>();
    // "新增" is tested first, so a text with both words opens tab 0. "取消申请" opens tab 1, any other
    // text tab 2, and an empty one leaves the page's tab alone.
    if (!跳转信息.isEmpty())
        page.跳转到(跳转信息.contains("新增") ? 0 : 跳转信息.contains("申请") ? 1 : 2);
}

void 刷新并打开公司方案() {
    openPage<上传的方案与隐藏管理页面>();
}

} // namespace 通知跳转回调功能
} // namespace tavo
