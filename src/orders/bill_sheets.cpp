/*
 * Drives two sheets, one for a single entry with the figures of its order and one listing all
 * entries of an order, plus the delete question they share. Both keep codes beside what they show,
 * because records can disappear while a sheet is open. Tapping an entry in the list loads it into
 * an editor page, either the one the sheet came from or a new one, and closes the sheet.
 */
#include "orders/bill_sheets.h"

#include "data/game_manager.h"
#include "orders/bill_card.h"
#include "orders/bill_editor.h"
#include "orders/bill_rules.h"
#include "orders/bills_tab.h"
#include "orders/schedule_access.h"
#include "shell/money_text.h"

namespace tavo {
namespace {

// The one entry sheet that is open. It turns null by itself when that sheet is destroyed.
QPointer<流水账单详情> latestEntrySheet;

QString nameOf(设计图集::进度 progress) {
    const int value = static_cast<int>(progress);
    // A value outside the three names is shown as its number, so 3 gives "3".
    return QStringList{"未开始", "设计中", "已完成"}.value(value, QString::number(value));
}

} // namespace

void askToDeleteBill(const QString& code, Action deleted) {
    设备硬件调用::确认弹窗_双("删除流水单", "是否删除该笔账目？", "删除", "取消", [code, deleted = std::move(deleted)] {
        // Looked up on confirmation, since the entry may have gone while the question was open.
        if (const auto entry = saveInfo().总账单流水.find(code))
            entry->删除该账目();
        deleted();
    });
}

流水账单详情::流水账单详情(const 账单流水& entry) : Popup("侧边栏/流水账单详情"), code_(entry.code()) {
    // Has to come before the next line, or the new sheet would close itself.
    关闭();
    latestEntrySheet = this;
    菜单.setVisible(ownsBill(entry));
    根据账单加载信息(entry);

    收起打开.onChanged([this](bool open) { 打开关闭收起动画(open); });
    编辑.onClick([this] { edit(); });
    删除.onClick([this] {
        // Only the closing is tied to this sheet. The tab's refresh stands outside the guard, so
        // it runs even if the sheet has gone by then.
        askToDeleteBill(code_, [closeSheet = guard([this] { close(); })] {
            closeSheet();
            UIManager::Sl实例->账单流水页面->刷新当前页面回调();
        });
    });
}

void 流水账单详情::关闭() {
    if (latestEntrySheet)
        latestEntrySheet->close();
}

void 流水账单详情::根据账单加载信息(const 账单流水& entry) {
    showSchedule(entry.schedule().get());
    收入支出.setMarkup(signedAmount(entry));
    root().set("income", entry.isIncome());
    备注.setText(entry.备注);
    收款时间.setText(entry.操作时间.toString("G"));
    收款人.setText(entry.账单所属账号_昵称);
}

void 流水账单详情::showSchedule(const 档期信息* schedule) {
    无关联订单.setVisible(!schedule);
    仪式日期.setVisible(schedule);
    人名.setVisible(schedule);
    酒店.setText(schedule ? schedule->信息表.酒店 : "—");
    设计图.setText(schedule ? nameOf(schedule->设计图.设计图进度()) : "—");

    // An entry stays with whoever recorded it, also when its order is handed to somebody else.
    const bool masked = schedule && !mayViewSchedule(*schedule);
    // Masking needs an order that the user may not view. Without any order the figures are plain
    // amounts of 0.
    const auto figure = [masked](double amount) { return masked ? "***" : moneyText(amount); };
    const BillTotals totals = schedule ? totalsOf(saveInfo().billsOf(*schedule)) : BillTotals();
    报价.setMarkup(figure(schedule ? schedule->报价表.get报价总价() : 0));
    总收入.setMarkup(figure(totals.income));
    总支出.setMarkup(figure(totals.expense));
    if (!schedule)
        return;

    const auto [first, second] = schedule->根据表单类型获取2个主要人名();
    人名.setText(first + "    " + second);
    仪式日期.setText(schedule->档期时间未定()
                         ? "未定档期"
                         : schedule->档期办事日期.toString("D") + "    " + schedule->档期办事日期_农历());
}

void 流水账单详情::打开关闭收起动画(bool open) {
    // Dragging stays off until the 350 ms animation reports its end.
    setDraggable(false);
    详细信息折叠.animate("unfolded", open ? 1 : 0, 350ms, [this] { setDraggable(true); });
}

void 流水账单详情::edit() {
    close();
    // If the entry has been deleted meanwhile, the user is told and the tab reloads, instead of an
    // editor opening on nothing.
    if (const auto entry = saveInfo().总账单流水.find(code_))
        return openPage<账单详情>().修改流水(*entry);
    账单详情::reportMissingEntry();
    UIManager::Sl实例->账单流水页面->刷新当前页面回调();
}

账单记录详情::账单记录详情(List<账单流水> entries) : Popup("侧边栏/账单记录详情") {
    if (!entries.empty())
        scheduleCode_ = entries.front()->所属档期码;
    滚动条.setCells<账单流水卡片>(this);
    刷新(std::move(entries));
}

账单记录详情::账单记录详情(账单详情& page) : 账单记录详情(page.Getdqx全部流水()) {
    zd = &page;
}

void 账单记录详情::添加关闭回调(const Lifetime& owner, std::function<void(const List<账单流水>&)> callback) {
    // The list is read when the sheet closes, so entries deleted while it was open are already
    // missing from it.
    closing.listen(owner, [this, callback = std::move(callback)] { callback(All流水); });
}

void 账单记录详情::替换或者打开账单记录详情(const 账单流水& entry) {
    // A page that is gone or closing cannot take the entry, so a new one is opened. Listeners of
    // `editorOpened` get it before the entry is loaded.
    if (!zd || !zd->alive()) {
        zd = &openPage<账单详情>();
        editorOpened(*zd);
    }
    zd->修改流水(entry);
    close();
}

void 账单记录详情::刷新(List<账单流水> entries) {
    All流水 = std::move(entries);
    滚动条.refill(std::ssize(All流水));
}

void 账单记录详情::reload() {
    const auto schedule = saveInfo().总档期.find(scheduleCode_);
    // A schedule that no longer exists leaves an empty list.
    刷新(schedule ? 账单流水::查看该档期下的所有账(*schedule) : List<账单流水>());
}

} // namespace tavo
