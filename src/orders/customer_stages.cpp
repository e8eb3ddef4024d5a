#include "orders/customer_stages.h"

#include "data/game_manager.h"
#include "data/save_info.h"
#include "orders/schedule_access.h"

namespace tavo {
namespace {

using Rows = List<档期信息>;
using Order = const 档期信息&;
using std::chrono::days;

/// The month of a date, bounded once, so that each order's date is compared rather than taken apart.
class MonthOf {
public:
    explicit MonthOf(DateTime M) : first_(M.firstOfMonth()), next_(first_.addMonths(1)) {}

    /// Whether the time falls within it: the same as `GameManager::比较_年月_是否相等`.
    bool holds(DateTime time) const { return time >= first_ && (time < next_ || next_ == DateTime::max()); }

private:
    DateTime first_, next_;
};

Rows where(const Rows& rows, const std::function<bool(Order)>& keeps) {
    Rows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [&](const auto& row) { return keeps(*row); });
    return kept;
}

/// In the order of every list: the store keeps the enterprise's orders so sorted, so a filter keeps that order.
Rows ordersWhere(auto keeps) {
    const SaveInfo& store = saveInfo();
    Rows rows;
    for (const std::uint32_t position : store.byLastSaved()) {
        const auto& order = store.总档期[position];
        if (keeps(*order))
            rows.push_back(order);
    }
    return rows;
}

bool paid(Order d) {
    return saveInfo().billsSummaryOf(d).income;
}

DateTime firstBillTime(Order d) {
    return saveInfo().billsSummaryOf(d).earliest;
}

/// The first tab and those that take from its rows, each titled in turn.
std::vector<StageTab> tabsOf(客户类型 stage, Rows all, std::initializer_list<std::function<bool(Order)>> further) {
    const QStringList& titles = stageTitles(stage);
    std::vector<StageTab> tabs;
    tabs.reserve(titles.size());
    tabs.push_back({titles[0], {}});
    for (const auto& keeps : further)
        tabs.push_back({titles[std::ssize(tabs)], where(all, keeps)});
    tabs.front().rows = std::move(all);
    return tabs;
}

std::vector<StageTab> prospects(DateTime M) {
    const DateTime today = DateTime::today();
    return tabsOf(客户类型::意向客户区, ordersWhere([](Order d) { return mayViewSchedule(d) && !paid(d); }),
                  {[&](Order d) { return M - d.档期创建时间 <= days(30); },
                   [&](Order d) { return d.档期办事日期 > today && d.档期办事日期 - M <= days(90); }});
}

std::vector<StageTab> signedOrders(DateTime M) {
    const MonthOf month(M);
    return tabsOf(客户类型::已签单区, ordersWhere([](Order d) { return mayViewSchedule(d) && paid(d); }),
                  {[&](Order d) { return month.holds(firstBillTime(d)); },
                   [&](Order d) { return d.档期办事日期 > M && month.holds(d.档期办事日期); }});
}

std::vector<StageTab> designs() {
    using enum 设计图集::进度;
    return tabsOf(客户类型::场布设计,
                  ordersWhere([](Order d) { return mayViewSchedule(d) && d.设计图.设计图进度() != 未开始; }),
                  {[](Order d) { return d.设计图.设计图进度() == 设计中; },
                   [](Order d) { return d.设计图.设计图进度() == 已完成; }});
}

/// The first tab lists every member's orders; the cards mask them for the staff.
std::vector<StageTab> completed(DateTime M) {
    const MonthOf month(M);
    return tabsOf(客户类型::完成订单, ordersWhere([&](Order d) { return d.档期办事日期 < M && paid(d); }),
                  {[&](Order d) { return mayViewSchedule(d) && month.holds(d.档期办事日期); }});
}

} // namespace

const QStringList& stageTitles(客户类型 stage) {
    static const QStringList titles[] = {{"全部", "近30天新增", "90天内办事"},
                                         {"全部", "本月签单", "本月待执行"},
                                         {"全部", "设计中", "已完成"},
                                         {"全部", "本月完成"}};
    return titles[static_cast<int>(stage)];
}

std::vector<StageTab> stageTabs(客户类型 stage, DateTime M) {
    switch (stage) {
    case 客户类型::意向客户区: return prospects(M);
    case 客户类型::已签单区: return signedOrders(M);
    case 客户类型::场布设计: return designs();
    case 客户类型::完成订单: return completed(M);
    }
    return {};
}

} // namespace tavo
