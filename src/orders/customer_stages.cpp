#include "orders/customer_stages.h"

#include "data/game_manager.h"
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

Rows where(const Rows& rows, auto keeps) {
    Rows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [&](const auto& row) { return keeps(*row); });
    return kept;
}

/// Sorted by a copy of each order's time, so that the sort neither reaches into the orders nor moves their pointers.
Rows ordersWhere(auto keeps) {
    std::vector<std::pair<DateTime, const std::shared_ptr<档期信息>*>> kept;
    for (const auto& order : saveInfo().总档期.all()) {
        if (keeps(*order))
            kept.emplace_back(order->档期最后查看时间, &order);
    }
    std::ranges::stable_sort(kept, std::greater(), [](const auto& entry) { return entry.first; });
    Rows rows;
    rows.reserve(kept.size());
    for (const auto& [time, order] : kept)
        rows.push_back(*order);
    return rows;
}

std::vector<StageTab> prospects(DateTime M) {
    const DateTime today = DateTime::today();
    const Rows all = ordersWhere([](Order d) { return mayViewSchedule(d) && !d.是否收款(); });
    return {
        {"全部", all},
        {"近30天新增", where(all, [&](Order d) { return M - d.档期创建时间 <= days(30); })},
        {"90天内办事", where(all, [&](Order d) { return d.档期办事日期 > today && d.档期办事日期 - M <= days(90); })}};
}

std::vector<StageTab> signedOrders(DateTime M) {
    const MonthOf month(M);
    const Rows all = ordersWhere([](Order d) { return mayViewSchedule(d) && d.是否收款(); });
    return {{"全部", all},
            {"本月签单", where(all, [&](Order d) { return month.holds(d.获取第一次收款时间()); })},
            {"本月待执行", where(all, [&](Order d) { return d.档期办事日期 > M && month.holds(d.档期办事日期); })}};
}

std::vector<StageTab> designs() {
    using enum 设计图集::进度;
    const Rows all = ordersWhere([](Order d) { return mayViewSchedule(d) && d.设计图.设计图进度() != 未开始; });
    return {{"全部", all},
            {"设计中", where(all, [](Order d) { return d.设计图.设计图进度() == 设计中; })},
            {"已完成", where(all, [](Order d) { return d.设计图.设计图进度() == 已完成; })}};
}

/// The first tab lists every member's orders; the cards mask them for the staff.
std::vector<StageTab> completed(DateTime M) {
    const MonthOf month(M);
    const Rows all = ordersWhere([&](Order d) { return d.档期办事日期 < M && d.是否收款(); });
    return {{"全部", all},
            {"本月完成", where(all, [&](Order d) { return mayViewSchedule(d) && month.holds(d.档期办事日期); })}};
}

} // namespace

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
