/*
 * Filters plans and orders by the typed text and shows them in up to two tabs. Typing replaces
 * both result sets and refills the lists, while a sync or a return to the page searches only the
 * orders again. The lists read their cells and counts from the two result members, so these must
 * be assigned before a refill or refresh.
 */
#include "browse/search_page.h"

#include "browse/plan_cell.h"
#include "data/game_manager.h"
#include "orders/order_card.h"
#include "platform/log.h"

namespace tavo {
namespace {

/// Hidden plans and those of hidden businesses are found too.
List<方案信息类> plansNamed(const QString& s) {
    List<方案信息类> plans = Config::总方案信息类(Config::全部方案案标识);
    // The match ignores case and accepts the text anywhere in the name.
    std::erase_if(plans, [&](const auto& plan) { return !plan->名称.contains(s, Qt::CaseInsensitive); });
    logError("搜索方案:{0}", std::ssize(plans));
    return Config::排序(plans, Config::方案排序方法::综合);
}

List<档期信息> 搜索档期(const QString& s) {
    List<档期信息> found;
    std::ranges::copy_if(saveInfo().总档期, std::back_inserter(found),
                         [&](const auto& schedule) { return schedule->搜索(s); });
    return found;
}

} // namespace

主页搜素页面::主页搜素页面(bool 搜索方案) : UiBase("主页订单/主页搜索"), 方案索引(搜索方案 ? 0 : -1) {
    root().set("withPlans", 搜索方案);
    if (搜索方案) {
        ui::List& plans = results_.add("方案");
        plans.set("ofPlans", true);
        plans.setCells<方案展示cell>(std::cref(*this));
    }
    // Taken before the tab is added, so it is the orders' index: 1 after a plans tab, 0 without
    // one.
    订单索引 = results_.count();
    results_.add("订单").setCells<订单卡片>(this);
    results_.refill();

    搜索框.onChanged([this](const QString& text) { 开始搜索(text); });
    清空搜索内容.onClick([this] {
        搜索框.setText("");
        搜索框.focus();
    });
    start([this]() -> Task<> {
        co_await frames(); // Opening a page takes the focus away.
        搜索框.focus();
    });
}

void 主页搜素页面::socket同步信息刷新页面(企业版刷新分类 category) {
    if (category == 企业版刷新分类::档期数据同步)
        refreshOrders();
}

void 主页搜素页面::开始搜索(const QString& s) {
    // An empty field gives no results rather than all plans, and a negative index spares the
    // search when there is no plans tab.
    _当前查看方案 = s.isEmpty() || 方案索引 < 0 ? List<方案信息类>() : plansNamed(s);
    滚动条页面下的档期 = s.isEmpty() ? List<档期信息>() : 搜索档期(s);
    results_.refill();
    showCounts();
}

void 主页搜素页面::refreshOrders() {
    const QString s = 搜索框.text();
    滚动条页面下的档期 = s.isEmpty() ? List<档期信息>() : 搜索档期(s);
    // Only the orders' list is refreshed; the plan results and their list stay untouched.
    results_.refresh(订单索引);
    showCounts();
}

void 主页搜素页面::showCounts() {
    for (int tab = 0; tab < results_.count(); ++tab)
        results_.tab(tab).set("badge", resultCount(tab));
}

qsizetype 主页搜素页面::resultCount(int tab) const {
    // Tabs count from 0, so an index of -1 matches none and the orders' count is used.
    return tab == 方案索引 ? std::ssize(_当前查看方案) : std::ssize(滚动条页面下的档期);
}

} // namespace tavo
