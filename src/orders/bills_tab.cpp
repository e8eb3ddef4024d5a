/*
 * Shows the entries and totals of one month. Opening the tab, picking a month and refreshing all
 * end in `跳转至某月账单`, which rebuilds everything from the store. The cards read their entries by row
 * from `目标帐单`, so that list and the number of rows have to change together.
 */
#include "orders/bills_tab.h"

#include "orders/bill_card.h"
#include "orders/bill_editor.h"
#include "orders/bill_rules.h"
#include "orders/year_month_picker.h"
#include "platform/log.h"
#include "shell/money_text.h"
#include "shell/start_up_load.h"

namespace tavo {
namespace {

QString totalsLine(const List<账单流水>& bills) {
    if (bills.empty())
        return "支出:0    收入:0";
    const BillTotals totals = totalsOf(bills);
    return format("支出：{0}    收入：{1}", moneyText(totals.expense), moneyText(totals.income));
}

} // namespace

账单目录::账单目录() : Component(UIManager::Sl实例->tabArea("账单"), "账单目录/账单目录") {
    UIManager::Sl实例->账单流水页面 = this;
    账单列表视图.setCells<账单流水卡片>();
    创建新账单.onClick(创建账单页面);
    日期筛选btn.onClick([this] { pickMonth(); });
    StartUpLoad::instance->loaded.listen(lifetime(), [this] {
        // A hidden tab can skip this, because `onShow` refreshes it anyway.
        if (root().shown())
            刷新当前页面回调();
    });
}

void 账单目录::跳转至某月账单(DateTime d) {
    当前时间 = d;
    日期ui显示.setText(d.toString("yyyy-M"));
    // Replaced before the refill, since the cells fetch their entries from it while they are being
    // filled.
    目标帐单 = billsOfMonth(d);
    账单列表视图.refill(std::ssize(目标帐单));
    收入与支出.setMarkup(totalsLine(目标帐单));
}

void 账单目录::锁定账单位置(const 账单流水& entry) {
    // Searches only the month on display, so that month has to be the entry's own. Otherwise the
    // miss is logged and nothing scrolls.
    const auto found = std::ranges::find(目标帐单, entry.code(), &账单流水::code);
    if (found == 目标帐单.end())
        return logError("没找到");
    const auto row = static_cast<int>(found - 目标帐单.begin());
    账单列表视图.refill(std::ssize(目标帐单), row);
    // The refill comes first so that the row has a cell. Row numbers are compared because a cell's
    // place among the cells need not be its row.
    for (ui::Cell* cell : 账单列表视图.cells()) {
        if (cell->row() == row)
            static_cast<账单流水卡片*>(cell)->聚焦闪烁();
    }
}

void 账单目录::创建账单页面() {
    openPage<账单详情>();
}

void 账单目录::pickMonth() {
    ui::create<年月选择器>(当前时间.value_or(DateTime::today())).确认回调.listen(lifetime(), [this](DateTime month) {
        跳转至某月账单(month);
    });
}

} // namespace tavo
