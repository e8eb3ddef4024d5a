/*
 * Makes bill entries and passes what happens to them on to the server, the colleagues' devices and
 * the administrators. The two public constructors hand over to the private one, which sets time
 * and owner; they differ in whether the code is drawn at once or left open until reading is over.
 * The sending methods write out the entry as it stands when they are called, so edits come first.
 * An entry holds only the code of its schedule and looks the schedule up when needed.
 */
#include "data/bill.h"

#include "data/game_manager.h"
#include "data/write_tasks.h"
#include "link/notices.h"
#include "link/script_queue.h"
#include "platform/format.h"
#include "platform/json/schema.h"
#include "platform/number_format.h"

namespace tavo {

TAVO_JSON(账单流水, 操作时间, 流水的类型, 所属档期码, 金额, 备注, 账单唯一码, 账单所属账号, 账单所属账号_昵称)

namespace {

// Date and first name are joined without a blank: names A and B on 1 May 2024 give "24-05-01A&&B",
// and without a date "档期未定A&&B".
QString orderInNotice(const 档期信息& schedule) {
    const auto [first, second] = schedule.根据表单类型获取2个主要人名();
    const QString date = schedule.档期时间未定() ? "档期未定" : schedule.档期办事日期.toString("yy-MM-dd");
    return date + first + "&&" + second;
}

} // namespace

账单流水::账单流水() : 账单流水(RecordCode(saveInfo().总账单流水.freshCode())) {}

账单流水::账单流水(json::Reading) : 账单流水(RecordCode::undrawn()) {}

账单流水::账单流水(RecordCode code)
    : 操作时间(DateTime::now()), 账单唯一码(std::move(code)), 账单所属账号(GameManager::Sl实例->用户账号()) {
    // The manager's nickname starts as an empty but non-null string. Skipping it leaves this field
    // null instead.
    if (!GameManager::Sl实例->企业内昵称.isEmpty())
        账单所属账号_昵称 = GameManager::Sl实例->企业内昵称;
}

void 账单流水::afterReading() {
    saveInfo().总账单流水.drawIfUndrawn(账单唯一码);
}

std::shared_ptr<档期信息> 账单流水::schedule() const {
    return saveInfo().总档期.find(所属档期码);
}

QString 账单流水::标题名字() const {
    const auto linked = schedule();
    if (!linked)
        return "";
    const auto [first, second] = linked->根据表单类型获取2个主要人名();
    return first + "  " + second;
}

List<账单流水> 账单流水::查看该档期下的所有账(const 档期信息& 档期) {
    List<账单流水> bills = saveInfo().billsOf(档期);
    // Only the local list is reordered. Entries with equal times keep the order in which billsOf
    // gave them.
    std::ranges::stable_sort(bills, {}, &账单流水::操作时间);
    return bills;
}

void 账单流水::发送新建或者修改同步到php() const {
    // "归属人" is the signed-in user, who can differ from the bill's own 账单所属账号 when somebody else's
    // entry is edited.
    Php传输任务流::添加任务并且启动(writeTasks::saveBill(code()), "Zvtavo/QiYe/Save/BillFlow/SynchronizeBilling.php",
                                    {{"tel", GameManager::Sl实例->企业版所属账号},
                                     {"唯一码", code()},
                                     {"Json", json::write(*this)},
                                     {"归属人", GameManager::Sl实例->用户账号()},
                                     {"time", DateTime::now().toString()}});
}

void 账单流水::发送同步到Socket其他人() const {
    企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新流水账单, {json::write(*this)}).send();
}

void 账单流水::saveAndAnnounce() const {
    发送新建或者修改同步到php();
    发送同步到Socket其他人();
}

void 账单流水::新建流水发送通知信息() const {
    const auto linked = schedule();
    const QString kind = isIncome() ? "收入" : "支出";
    const QString amount = formatGeneral(金额);
    const QString title = format("新增{0} {1} 元", kind, amount);
    // The amount carries no sign, so the kind alone tells the direction: an expense shown as 500
    // reads "新增支出 500 元" in the title.
    const QString text = format("{0} 订单{1} {2} 元", linked ? orderInNotice(*linked) : "未关联订单", kind, amount);
    企业版Socket通知内容::toAdmins(通知::fromMe(通知::通知类型枚举::账单收支类, title, text, code())).send();
}

void 账单流水::删除该账目() const {
    // The list may have been the last to hold this entry.
    const auto removed = saveInfo().总账单流水.remove(code());
    // Null means that the entry was already unlisted, so a repeated call sends neither the message
    // nor the server task.
    if (!removed)
        return;
    企业版Socket通讯内容Json::toAll(企业版刷新分类::删除档期或浏览记录或账单, {"流水账单", code()}).send();
    Php传输任务流::添加任务并且启动(writeTasks::deleteBill(code()), "Zvtavo/QiYe/Save/BillFlow/DeleteBilling.php",
                                    {{"tel", GameManager::Sl实例->企业版所属账号}, {"唯一码", code()}});
}

} // namespace tavo
