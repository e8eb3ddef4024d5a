/*
 * Records a new bill entry or edits a stored one. Amount, note and direction live in the widgets
 * until saving, while the page itself keeps only the codes of the entry and its schedule and looks
 * both up at each use. `设置档期` redraws the linked order with its stored totals, and `修改金额带动账目收支变化`
 * then shows them as if the typed amount were saved, so `refreshFigures` has to call them in that
 * order.
 */
#include "orders/bill_editor.h"

#include "data/game_manager.h"
#include "data/notice.h"
#include "orders/bill_rules.h"
#include "orders/bill_sheets.h"
#include "orders/link_order_page.h"
#include "orders/quote_keypad.h"
#include "orders/schedule_access.h"
#include "orders/schedule_page.h"
#include "orders/stage_tag.h"
#include "shell/menus.h"
#include "shell/page_sheet.h"

namespace tavo {
namespace {

constexpr int keyVibration = 80;

} // namespace

账单详情::账单详情() : UiBase("账单目录/账单详情") {
    for (const ui::Button& save : {确认, 右上角保存})
        save.onClick([this] { 完成流水编辑(); });
    child("键盘数字区").on("typed", [this](const QVariantList& key) { 键盘对数字的影响(key.at(0).toString()); });
    ui::Button(child("键盘回删")).onClick([this] { 删除键(); });
    金额.on("textChanged", [this] { 修改金额带动账目收支变化(); });
    收入开关.onChanged([this](bool) { 修改金额带动账目收支变化(); });
    档期详情btn.onClick([this] { scheduleCode_.isEmpty() ? 打开关联订单页面() : 进入档期详情(); });
    更多.onClick([this] { openMenu(); });

    showRecordTime(DateTime::now());
    设置档期();
}

std::shared_ptr<账单流水> 账单详情::当前流水() const {
    return saveInfo().总账单流水.find(entryCode_);
}

std::shared_ptr<档期信息> 账单详情::关联档期() const {
    return saveInfo().总档期.find(scheduleCode_);
}

List<账单流水> 账单详情::Getdqx全部流水() const {
    const auto schedule = 关联档期();
    return schedule ? 账单流水::查看该档期下的所有账(*schedule) : List<账单流水>();
}

void 账单详情::修改流水(const 账单流水& entry) {
    // Both codes are set before the fields, because a change of amount or switch runs the totals
    // preview, which reads them.
    entryCode_ = entry.code();
    // An entry whose schedule cannot be found is edited as unlinked, and saving then replaces its
    // old schedule code with an empty one.
    scheduleCode_ = entry.schedule() ? QString(entry.所属档期码) : QString();
    root().set("editing", true);
    (entry.isIncome() ? 收入开关 : expenseSwitch_).setOn(true);
    金额.setText(formatGeneral(entry.金额));
    备注.setText(entry.备注);
    showRecordTime(entry.操作时间);
    设置档期();
}

void 账单详情::设置关联档期(const 档期信息& d) {
    scheduleCode_ = d.code();
    refreshFigures();
}

void 账单详情::取消关联订单() {
    scheduleCode_.clear();
    设置档期();
}

void 账单详情::完成流水编辑() {
    if (Get返回执行中())
        return;
    const auto amount = parseDouble(金额.text());
    // Text that gives no number is refused like zero or less, and the page stays open.
    if (!amount || *amount <= 0)
        return 设备硬件调用::发送吐司("金额至最小为0.01");
    const bool isNew = entryCode_.isEmpty();
    // The entry was deleted while it was being edited. The page closes without storing it again.
    if (!isNew && !当前流水()) {
        reportMissingEntry();
        return 透明关闭();
    }
    // Checked before anything is written, so a failed check leaves the entry untouched and the
    // page open.
    if (!scheduleCode_.isEmpty() && !requireSchedule(scheduleCode_))
        return;

    const auto entry = isNew ? std::make_shared<账单流水>() : 当前流水();
    entry->金额 = *amount;
    entry->备注 = 备注.text();
    // The time is that of the save, also for an edit. As `billsOfMonth` goes by it, an entry from
    // March that is edited in May is listed under May.
    entry->操作时间 = DateTime::now();
    entry->流水的类型 = 收入开关.isOn() ? 账单流水::流水类型::收入 : 账单流水::流水类型::支出;
    entry->所属档期码 = scheduleCode_.isEmpty() ? "" : scheduleCode_;
    saveInfo().总账单流水.put(entry);
    // With the code kept, another save on this page would edit this entry instead of adding a
    // second one. `isNew` was taken earlier and still tells the two cases apart below.
    entryCode_ = entry->code();
    透明关闭();

    entry->saveAndAnnounce();
    if (!isNew)
        return;
    entry->新建流水发送通知信息();
    // Only a new income on a linked order can be its first payment, so expenses, unlinked entries
    // and edits skip this.
    if (const auto schedule = 关联档期(); schedule && entry->isIncome())
        通知::根据档期判断是否第一次收款发送新建订单通知(*schedule);
}

void 账单详情::socket同步信息刷新页面(企业版刷新分类 category) {
    // An order that is handed to somebody else takes its figures and its quote along.
    const auto schedule = 关联档期();
    if (category == 企业版刷新分类::档期数据同步 && schedule && !ownsSchedule(*schedule))
        refreshFigures();
}

void 账单详情::reportMissingEntry() {
    设备硬件调用::inform("账目不存在", "该笔账目已被删除!");
}

void 账单详情::键盘对数字的影响(const QString& Z) {
    设备硬件调用::触发震动(keyVibration);
    金额.setText(amountAfterKey(金额.text(), Z));
}

void 账单详情::删除键() {
    设备硬件调用::触发震动(keyVibration);
    if (const QString amount = 金额.text(); !amount.isEmpty())
        金额.setText(amount.chopped(1));
}

void 账单详情::showRecordTime(DateTime time) {
    记录时间text.setText("记录时间:" + time.toString("MM月dd日"));
}

void 账单详情::设置档期() {
    const auto d = 关联档期();
    // `open` implies that `d` is set, which is what allows the totals at the end to dereference
    // it.
    const bool open = d && mayViewSchedule(*d);
    if (d && !档期下订单)
        makeOrderButtons();
    root().set("linked", d != nullptr);
    档期下订单.setVisible(open);
    修改报价.setVisible(d && ownsSchedule(*d));
    打开小标签(open ? d : nullptr, 签单显示效果);
    if (d) {
        档期_人名.setText(d->信息表.新郎 + "  " + d->信息表.新娘);
        档期_日期.setText(d->档期时间未定() ? "档期时间未定"
                                            : d->档期办事日期.toString("D") + " " + d->档期办事日期_农历());
    }
    // Three cases: no order shows zeros, an order that the user may not view is masked, and only a
    // viewable one goes on to real figures.
    if (!open) {
        for (CountingAmount* figure : {&报价表金额, &总收入, &总支出})
            d ? figure->mask() : figure->show(0);
        return;
    }
    const BillTotals totals = totalsOf(saveInfo().billsOf(*d));
    报价表金额.countUp(d->报价表.重新计算报价总价());
    总收入.countUp(totals.income);
    总支出.countUp(totals.expense);
}

// Most entries are recorded without an order, and a hidden button costs as much to make as a shown one.
void 账单详情::makeOrderButtons() {
    订单按钮.set("active", true);
    档期下订单 = 订单按钮.child("档期下订单");
    修改报价 = 订单按钮.child("修改报价");
    档期下订单.onClick([this] { 查看档期下订单func(); });
    修改报价.onClick([this] { 修改报价func(); });
}

/// Shows the schedule's totals as they would be after saving.
void 账单详情::修改金额带动账目收支变化() {
    const auto schedule = 关联档期();
    // Cleared text counts as 0, so the totals of the other entries remain. The check below tests
    // for a missing number, not for zero: unreadable text leaves the figures as they are.
    const auto amount = 金额.text().isEmpty() ? 0.0 : parseDouble(金额.text());
    if (!schedule || !mayViewSchedule(*schedule) || !amount)
        return;
    List<账单流水> others = saveInfo().billsOf(*schedule);
    // The stored version of this entry is taken out before the typed amount goes in, or it would
    // count twice. With a stored income of 1000, of which this entry is 300, typing 500 shows 700
    // + 500 = 1200. For a new entry nothing is removed.
    std::erase(others, 当前流水());
    BillTotals totals = totalsOf(others);
    (收入开关.isOn() ? totals.income : totals.expense) += *amount;
    总收入.show(totals.income);
    总支出.show(totals.expense);
}

void 账单详情::refreshFigures() {
    设置档期();
    修改金额带动账目收支变化();
}

void 账单详情::openMenu() {
    const MenuEntries entries{{"更换一个订单", [this] { 打开关联订单页面(); }},
                              {"取消订单关联", [this] { 取消关联订单(); }}};
    ui::create<次页面更多菜单弹出>(lifetime(), entries).重置位置(40, 90);
}

void 账单详情::打开关联订单页面() {
    openPage<关联订单档期>(关联档期(),
                           guard([this](const std::shared_ptr<档期信息>& picked) { 设置关联档期(*picked); }));
}

void 账单详情::进入档期详情() {
    const auto schedule = requireSchedule(scheduleCode_);
    if (!schedule)
        return;
    // If the order is deleted from its own page, this page closes as well and lets go of the link.
    const Action deleted = guard([this] {
        透明关闭();
        取消关联订单();
    });
    // The order may have been changed on its page, so the figures are redrawn on the way back.
    if (UiBase* page = openSchedule(schedule, deleted))
        page->Add添加返回回调(lifetime(), [this] { refreshFigures(); });
}

void 账单详情::查看档期下订单func() {
    const auto schedule = requireSchedule(scheduleCode_);
    if (!schedule)
        return;
    if (!mayViewSchedule(*schedule))
        return 设置档期(); // It has been handed to somebody else meanwhile.
    // Entries can be deleted in the sheet, so the preview is computed again when it closes.
    openSheet<账单记录详情>(*this, *this).closing.listen(lifetime(), [this] { 修改金额带动账目收支变化(); });
}

void 账单详情::修改报价func() {
    const auto showTotal = [this](const QString& total) {
        // A total that cannot be parsed is shown as 0.
        报价表金额.countTo(parseDouble(total).value_or(0));
        打开小标签(关联档期(), 签单显示效果);
    };
    // Changing the quote requires owning the schedule, while the entries above only require the
    // right to view it.
    if (const auto schedule = requireSchedule(scheduleCode_, ownsSchedule))
        openSheet<底部栏修改报价>(*this, *schedule, guard(showTotal));
}

} // namespace tavo
