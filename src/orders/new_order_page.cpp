#include "orders/new_order_page.h"

#include "data/game_manager.h"
#include "data/notice.h"
#include "platform/log.h"
#include "platform/number_format.h"
#include "shell/input_helpers.h"

namespace tavo {
namespace {

/// False, and no entry is made, unless the amount is a number above 0.
bool recordBill(const 档期信息& schedule, 账单流水::流水类型 type, const QString& amount, const QString& note) {
    const double yuan = parseDouble(amount).value_or(0);
    if (yuan <= 0)
        return false;
    const auto bill = std::make_shared<账单流水>();
    bill->所属档期码 = schedule.code();
    bill->流水的类型 = type;
    bill->金额 = yuan;
    bill->备注 = note.isEmpty() ? "" : note; // Stored as empty, never as null.
    saveInfo().总账单流水.push_back(bill);
    bill->saveAndAnnounce();
    bill->新建流水发送通知信息();
    return true;
}

} // namespace

新建订单::新建订单(Created 完成回调) : UiBase("主页订单/新建订单"), 完成回调(std::move(完成回调)) {
    for (const ui::Field& amount : {报价, 收入, 支出})
        可以点击复制粘贴移动光标(amount);
    创建档期.onClick([this] { 创建档期任务(); });
}

void 新建订单::设置日期(DateTime S) {
    信息卡片.设置档期日期(S, "D");
}

/// All in one go, so that neither a second tap nor leaving the page can come between its steps.
void 新建订单::创建档期任务() {
    if (Get返回执行中() || std::exchange(created_, true))
        return;
    const auto schedule = 档期信息::创建一个档期信息();
    信息卡片.copyTo(*schedule);
    applyQuote(*schedule);
    if (recordBill(*schedule, 账单流水::流水类型::收入, 收入.text(), 收入备注.text()))
        通知::根据档期判断是否第一次收款发送新建订单通知(*schedule);
    recordBill(*schedule, 账单流水::流水类型::支出, 支出.text(), 支出备注.text());
    schedule->信息表.备注 = 备注卡片版.Get本地备注();
    schedule->saveAndAnnounce();
    if (完成回调)
        完成回调(schedule);
    透明关闭();
}

void 新建订单::applyQuote(档期信息& schedule) const {
    const QString text = 报价.text();
    if (const auto total = parseInt(text))
        schedule.报价表.快捷修改总报价(*total);
    else if (!text.isEmpty())
        logError("解析报价金额出错={0}", text);
}

} // namespace tavo
