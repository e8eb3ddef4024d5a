#include "orders/customer_stages.h"

#include "data/game_manager.h"
#include "orders/schedule_access.h"

namespace tavo {
namespace {

using Rows = List<档期信息>;
using Order = const 档期信息&;
using std::chrono::days;

constexpr auto sameMonth = GameManager::比较_年月_是否相等;

Rows where(const Rows& rows, auto keeps) {
    Rows kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [&](const auto& row) { return keeps(*row); });
    return kept;
}

Rows ordersWhere(auto keeps) {
    Rows rows = where(saveInfo().总档期.all(), keeps);
    std::ranges::stable_sort(rows, std::greater(), &档期信息::档期最后查看时间);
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
    const Rows all = ordersWhere([](Order d) { return mayViewSchedule(d) && d.是否收款(); });
    return {{"全部", all},
            {"本月签单", where(all, [&](Order d) { return sameMonth(d.获取第一次收款时间(), M); })},
            {"本月待执行", where(all, [&](Order d) { return d.档期办事日期 > M && sameMonth(d.档期办事日期, M); })}};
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
    const Rows all = ordersWhere([&](Order d) { return d.档期办事日期 < M && d.是否收款(); });
    return {{"全部", all},
            {"本月完成", where(all, [&](Order d) { return mayViewSchedule(d) && sameMonth(d.档期办事日期, M); })}};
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
