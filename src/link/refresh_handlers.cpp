/*
 * Picks a handler by the category of a live-sync body; the handler reads its fields by position,
 * changes the data in memory and, where pages show that data, refreshes them. Changes to visits,
 * schedules and bills are also noted in `RecentChanges` under the name of the matching write, so
 * that a list reload already under way can tell what its copy may lack. The category for the
 * enterprise's plans works differently: it starts a reload from the server.
 */
#include "link/refresh_handlers.h"

#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "data/screens.h"
#include "data/write_tasks.h"
#include "link/payload.h"
#include "link/recent_changes.h"
#include "link/scripts.h"
#include "platform/log.h"
#include "platform/number_format.h"

namespace tavo::其他用户修改调用刷新功能 {
namespace {

/// A reload whose copy was asked for before this change must not undo it.
void noteChange(const QString& write) {
    RecentChanges::instance().note(write);
}

// The code is empty when a removed schedule names no visit; then there is no deletion to note.
void forgetVisit(const QString& code) {
    GameManager::Sl实例->forgetVisit(code);
    if (!code.isEmpty())
        noteChange(writeTasks::deleteVisit(code));
}

// An open detail page is refreshed only when its owner is someone other than the signed-in user.
// The top page is refreshed unless the detail page is what lies on top.
void refreshSchedulePages() {
    const auto owner = screens().orders->detailPageOwner();
    if (owner && *owner != GameManager::Sl实例->用户账号())
        screens().orders->refreshDetailPage(企业版刷新分类::档期数据同步);
    if (!screens().orders->detailPageOnTop())
        screens().shell->refreshTopPage(企业版刷新分类::档期数据同步);
}

// Fields are assigned one by one, so a body with only two of them changes the name and the
// signature before the third throws.
void 刷新公司信息(const QStringList& 关键信息) {
    Config& config = GameManager::Sl实例->Cfg;
    config.公司名称 = requiredField(关键信息, 0);
    config.签名 = requiredField(关键信息, 1);
    config.电话 = requiredField(关键信息, 2);
    config.地址 = requiredField(关键信息, 3);
    screens().account->设置field的数据为cfg的();
    logError("收到{0}", 关键信息.size());
}

void 浏览记录同步(const QStringList& 关键信息) {
    const auto visit = readRequired<浏览记录>(requiredField(关键信息, 0));
    saveInfo().总浏览记录.put(visit);
    noteChange(writeTasks::saveVisit(visit->code()));
    screens().shell->refreshAllPages(企业版刷新分类::浏览记录同步);
}

void 档期数据同步(const QStringList& 关键信息) {
    const auto schedule = readRequired<档期信息>(requiredField(关键信息, 0));
    // Must be asked before the `put`, after which the schedule would be found in either case.
    const bool known = saveInfo().总档期.find(schedule->档期唯一码) != nullptr;
    saveInfo().总档期.put(schedule);
    noteChange(writeTasks::saveSchedule(schedule->code()));
    if (known)
        refreshSchedulePages();
    screens().orders->根据当前打开的是日历还是流表刷新();
}

// The announcement's fields are not used: the whole list is fetched again. The pages are refreshed
// after the reply has been taken in, and the transfer list is rebuilt because the reload can add
// failed tasks to it. If the reload throws, neither happens.
Task<> 刷新DIy方案() {
    co_await 功能相关::Get获取全部Diy方案();
    screens().shell->refreshTopPage(企业版刷新分类::刷新DIy方案);
    screens().upload->rebuildTransferList();
}

void 刷新自定义义业务_标签(const QStringList& 关键信息) {
    // The text is parsed in full before the assignment, so a malformed one leaves the old
    // businesses in place.
    saveInfo().自定义业务 = json::read<decltype(SaveInfo::自定义业务)>(requiredField(关键信息, 0));
}

// The visit's code is read from the removed schedule, so the visit is forgotten only if the
// schedule was known here. The deletion is noted either way, since a copy on its way may still
// contain the schedule.
void removeSchedule(const QString& code) {
    if (const auto schedule = saveInfo().总档期.remove(code))
        forgetVisit(schedule->浏览记录码);
    noteChange(writeTasks::deleteSchedule(code));
    refreshSchedulePages();
    screens().orders->根据当前打开的是日历还是流表刷新();
}

void removeBill(const QString& code) {
    saveInfo().总账单流水.remove(code);
    noteChange(writeTasks::deleteBill(code));
}

void 删除档期或浏览记录或账单(const QStringList& 关键信息) {
    // A kind other than these three is ignored without an error, and its second field is not read.
    const QString& kind = requiredField(关键信息, 0);
    if (kind == "流水账单")
        removeBill(requiredField(关键信息, 1));
    else if (kind == "浏览记录")
        forgetVisit(requiredField(关键信息, 1));
    else if (kind == "档期")
        removeSchedule(requiredField(关键信息, 1));
}

void 刷新流水账单(const QStringList& 关键信息) {
    const auto bill = readRequired<账单流水>(requiredField(关键信息, 0));
    // Looked up before the `put`, which would make every bill look like a replacement.
    logError(saveInfo().总账单流水.find(bill->账单唯一码) ? "替换流水" : "添加新流水" + formatGeneral(bill->金额));
    saveInfo().总账单流水.put(bill);
    noteChange(writeTasks::saveBill(bill->code()));
}

void 刷新修改的官方标签(const QStringList& 关键信息) {
    // Both fields are read before anything is stored, so a bad one changes nothing.
    const int id = required(parseInt(requiredField(关键信息, 0)));
    const auto tags = readRequired<自定义官方方案标签>(requiredField(关键信息, 1));
    saveInfo().修改的官方标签[id] = tags;

    const auto& plans = GameManager::Sl实例->Cfg.Server方案信息类;
    // The stored tags also go onto the loaded server plan of that id; without such a plan only the
    // record is kept.
    if (const auto plan = std::ranges::find(plans, id, &方案信息类::id); plan != plans.end())
        tags->applyTo(**plan);
}

void 刷新隐藏方案(const QStringList& 关键信息) {
    const int business = required(parseInt(requiredField(关键信息, 0)));
    const int id = required(parseInt(requiredField(关键信息, 1)));
    const bool hidden = required(parseBool(requiredField(关键信息, 2)));
    const QString& diyId = requiredField(关键信息, 3);

    auto& records = saveInfo().隐藏的方案记录;
    // Matches on business and id alone. Showing a plan again therefore drops its records whatever
    // their `Diyid`, while hiding is refused only if the `Diyid` matches as well. With a record
    // for business 3, id 7, "a", hiding 3, 7, "b" adds a second one, and showing 3, 7 removes
    // both.
    const auto samePlan = [&](const auto& record) { return record->hides(business, id); };
    if (!hidden)
        std::erase_if(records, samePlan);
    else if (std::ranges::any_of(records,
                                 [&](const auto& record) { return samePlan(record) && record->Diyid == diyId; }))
        logError("隐藏错误 当前方案已经被隐藏");
    else
        records.push_back(
            std::make_shared<隐藏方案记录>(隐藏方案记录{.方案业务类 = business, .方案ID = id, .Diyid = diyId}));
}

} // namespace

void apply(const 企业版Socket通讯内容Json& body) {
    switch (body.分类) {
    case 企业版刷新分类::刷新个人修改信息: return 刷新个人修改信息(body.关键信息);
    case 企业版刷新分类::刷新公司信息: return 刷新公司信息(body.关键信息);
    case 企业版刷新分类::刷新人员信息: return 刷新人员信息(body.关键信息);
    case 企业版刷新分类::刷新企业头像: return screens().shell->加载logo();
    case 企业版刷新分类::浏览记录同步: return 浏览记录同步(body.关键信息);
    case 企业版刷新分类::档期数据同步: return 档期数据同步(body.关键信息);
    // The reload runs under the app's lifetime, so `apply` can return before the plans have
    // arrived, and a failure of the reload does not reach its caller.
    case 企业版刷新分类::刷新DIy方案: return appLifetime().start(刷新DIy方案());
    case 企业版刷新分类::刷新自定义义业务_标签: return 刷新自定义义业务_标签(body.关键信息);
    case 企业版刷新分类::删除档期或浏览记录或账单: return 删除档期或浏览记录或账单(body.关键信息);
    case 企业版刷新分类::刷新流水账单: return 刷新流水账单(body.关键信息);
    case 企业版刷新分类::刷新修改的官方标签: return 刷新修改的官方标签(body.关键信息);
    case 企业版刷新分类::刷新隐藏方案: return 刷新隐藏方案(body.关键信息);
    }
    // Reached only by a category without a case above, as each case returns.
    throw Error(format("未知的刷新分类 {0}", static_cast<int>(body.分类)));
}

} // namespace tavo::其他用户修改调用刷新功能
