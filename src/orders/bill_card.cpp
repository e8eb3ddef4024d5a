/*
 * Fills one cell from the bills tab's month or from a sheet's entries, depending on whether a
 * sheet was given at construction. Only the entry's code is kept, so a tap looks the entry up
 * again, and reloads the list it belongs to when the entry is gone.
 */
#include "orders/bill_card.h"

#include "data/game_manager.h"
#include "orders/bill_rules.h"
#include "orders/bill_sheets.h"
#include "orders/bills_tab.h"
#include "platform/log.h"
#include "shell/text_helpers.h"
#include "toolkit/tween.h"

namespace tavo {
namespace {

账单目录& billsTab() {
    return *UIManager::Sl实例->账单流水页面;
}

QString dateTitle(const 档期信息* schedule) {
    if (!schedule)
        return "无关联订单";
    return schedule->档期时间未定() ? "未定档期" : schedule->档期办事日期.toString("yyyy/MM/dd");
}

} // namespace

账单流水卡片::账单流水卡片(const ui::Item& parent, 账单记录详情* sheet)
    : Cell(parent, "账单目录/账单流水卡片"), ZD(sheet) {
    进入流水详情.onClick([this] { open(); });
    删除.onClick([this] { askToDelete(); });
}

void 账单流水卡片::ScrollCellIndex(int row) {
    const bool inSheet = 流水卡片类型 == 卡片类型::档期卡片;
    // In a month of 3 entries row 3 is already out of range: it is logged and the cell stays as it
    // was.
    if (!inSheet && row >= std::ssize(billsTab().Get目标帐单()))
        return logError("索引错误:{0}", row);
    const auto entry = inSheet ? ZD->给子对象获取账单流水(row) : billsTab().Get目标帐单()[row];
    const auto schedule = entry->schedule();

    code_ = entry->code();
    root().setName(code_);
    root().set("income", entry->isIncome());
    档期人名.setText(entry->标题名字());
    日期标题.setText(dateTitle(schedule.get()));
    内容.setText(entry->备注);
    金额.setMarkup(signedAmount(*entry));
    归属人.setText(lastLetter(entry->账单所属账号_昵称));
    // The tab lets any listed entry be opened, a sheet only the user's own.
    进入流水详情.setEnabled(!inSheet || ownsBill(*entry));
    删除.setVisible(inSheet && schedule && ownsBill(*entry));
    定位效果.hide();
}

void 账单流水卡片::聚焦闪烁() {
    binding().start([this]() -> Task<> {
        const auto fade = [this](double opacity) { 定位效果.set("opacity", opacity); };
        fade(0);
        定位效果.show();
        // Even rounds fade in from 0 to 1 and odd ones out from 1 to 0. Five rounds of 320 ms give
        // three rises and two falls in 1.6 seconds.
        for (int loop = 0; loop < 5; ++loop)
            co_await ui::tween(loop % 2, 1 - loop % 2, 320ms, fade);
        定位效果.hide();
    });
}

void 账单流水卡片::open() {
    const auto entry = saveInfo().总账单流水.find(code_);
    if (流水卡片类型 == 卡片类型::档期卡片)
        entry ? 档期替换卡片(*entry) : ZD->reload();
    else
        entry ? 主账单卡片btn进入(*entry) : billsTab().刷新当前页面回调();
}

void 账单流水卡片::主账单卡片btn进入(const 账单流水& entry) {
    定位效果.hide();
    ui::create<流水账单详情>(entry);
}

void 账单流水卡片::档期替换卡片(const 账单流水& entry) {
    定位效果.hide();
    ZD->替换或者打开账单记录详情(entry);
}

void 账单流水卡片::askToDelete() {
    // `ZD` is set here, since the delete button is hidden on cards without a sheet.
    askToDeleteBill(code_, ZD->guard([sheet = ZD] { sheet->reload(); }));
}

} // namespace tavo
