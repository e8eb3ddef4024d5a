/*
 * Opens and fills the page of one schedule. Each section takes the current record through
 * `Get档期信息` before drawing, since a sync may have replaced the object that `Dq` points to. Sync
 * messages lead to a full redraw, or to closing the pages when the record is gone or may no longer
 * be seen.
 */
#include "orders/schedule_page.h"

#include "data/game_manager.h"
#include "orders/schedule_access.h"
#include "orders/stage_tag.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

bool checkViewing(const 档期信息& schedule) {
    const bool allowed = mayViewSchedule(schedule);
    if (!allowed)
        设备硬件调用::inform("暂无权限", "只有管理员和老板才可以查看他人订单！");
    return allowed;
}

} // namespace

档期详情主页* openSchedule(const std::shared_ptr<档期信息>& schedule, Action deleted) {
    // The caller's pointer may be out of date, so only its code is used.
    const auto current = requireSchedule(schedule->code());
    return current && checkViewing(*current) ? &openPage<档期详情主页>(current, std::move(deleted)) : nullptr;
}

档期详情主页::档期详情主页(std::shared_ptr<档期信息> D, Action 删除档期的返回回调)
    : UiBase("档期详情/档期详情主页"), Dq(std::move(D)), 删除档期的返回回调(std::move(删除档期的返回回调)) {
    bindEntries();
    初始化卡片信息();
}

std::shared_ptr<档期信息> 档期详情主页::Get档期信息() const {
    const auto current = saveInfo().总档期.find(Dq->code());
    return current ? current : Dq;
}

void 档期详情主页::socket同步信息刷新页面(企业版刷新分类 fl) {
    if (fl != 企业版刷新分类::档期数据同步 || Get返回执行中())
        return;
    // When the record is gone, this call has already shown the dialog and closed the pages.
    const auto schedule = requireSchedule(Dq->code());
    if (!schedule)
        return;
    if (checkViewing(*schedule))
        初始化卡片信息();
    else
        UIManager::Sl实例->清空所有次页(); // It was transferred away from this member.
}

void 档期详情主页::初始化卡片信息() {
    刷新报价已收();
    设置信息卡片();
    设置备注卡片();
}

void 档期详情主页::刷新报价已收() {
    Dq = Get档期信息();
    报价.showUngrouped(Dq->报价表.get报价总价());
    已收.showUngrouped(Dq->计算该档期收款());
    打开小标签(Dq, 小标签组);
}

// Runs after the keypad has saved: the stage may have changed with the quote, and the amount
// counts to the new total instead of being set outright.
void 档期详情主页::countQuoteTo(double total) {
    打开小标签(Get档期信息(), 小标签组);
    报价.countTo(total);
}

void 档期详情主页::设置信息卡片() {
    Dq = Get档期信息();
    const auto date = [this](const char* pattern) {
        // An undetermined date is stored as a `DateTime` too, so it must be caught before it is
        // formatted.
        return Dq->档期时间未定() ? "未定档期" : Dq->档期办事日期.toString(pattern);
    };
    const auto [first, second] = Dq->根据表单类型获取2个主要人名();
    顶部档期标题.setText(date("yyyy/MM/dd") + " " + first + "&" + second);
    setText("归属人昵称", lastLetter(Dq->归属人当前昵称));
    setText("阳历", date("D"));
    setText("农历", Dq->档期办事日期_农历());
    setText("仪式时间", Dq->仪式时间.toString("HH:mm"));
    setText("酒店地址", Dq->信息表.酒店);
    setText("人名1", first);
    setText("人名2", second);
    setText("电话1", Dq->信息表.联系人1电话);
    setText("电话2", Dq->信息表.联系人2电话);
    setText("地址1", Dq->信息表.新郎地址);
    setText("地址2", Dq->信息表.新娘地址);
    打开小标签(Dq, 小标签组);

    // The two rights differ: the enterprise's owner gets the menu on a member's order, while the
    // editing buttons stay disabled.
    更多3个点.setVisible(mayDisposeOf(*Dq));
    for (const ui::Button& entry : {记一笔, 修改报价, 信息卡片Btn, 编辑备注})
        entry.setEnabled(ownsSchedule(*Dq));
}

void 档期详情主页::设置备注卡片() {
    Dq = Get档期信息();
    // Without clearing, each redraw would add the notes once more.
    notes_.clear();
    for (const auto& [title, text] : Dq->信息表.备注)
        notes_.add(title).set("note", text);
}

void 档期详情主页::setText(const QString& name, const QString& text) const {
    ui::Label(child(name)).setText(text);
}

} // namespace tavo
