/*
 * Replaces the plan lists held in memory with fresh copies from the server scripts. Each reload
 * builds its new list in local values and assigns it to the save data only at the end. The
 * enterprise's plans are grouped by business and then matched with the transfer list; the
 * storefront's are sorted by positions that a second request fetches.
 */
#include "data/game_manager.h"
#include "data/storefront.h"
#include "data/transfer_list.h"
#include "link/scripts.h"
#include "platform/json/value.h"

namespace tavo::功能相关 {

namespace {

using PlansByBusiness = OrderedMap<int, List<方案信息类>>;

Form enterpriseForm() {
    return {{"tel", GameManager::Sl实例->企业版所属账号}};
}

/// PHP writes a map as a list when it is empty.
template <typename Value>
OrderedMap<QString, Value> readMap(const QString& reply) {
    return reply.trimmed() == "[]" ? OrderedMap<QString, Value>() : json::read<OrderedMap<QString, Value>>(reply);
}

List<方案信息类> readPlans(const QString& reply) {
    List<方案信息类> plans;
    for (const auto& [name, row] : readMap<json::Value>(reply)) {
        // The row's "Json" field is itself JSON text, so each plan is parsed a second time here.
        const auto plan = json::read<std::shared_ptr<方案信息类>>(row["Json"].as<QString>());
        if (!plan)
            throw Error("方案数据为空: " + name);
        // Any text but "0" counts as finished, an empty one too.
        plan->上传完成 = row["上传完成"].as<QString>() != "0";
        plans.push_back(plan);
    }
    return plans;
}

PlansByBusiness groupNewestFirst(const List<方案信息类>& plans) {
    PlansByBusiness groups;
    for (const auto& plan : plans) {
        const std::optional<int> business = plan->businessInDiyId();
        if (!business)
            throw Error("方案的业务编号无效: " + plan->diyID);
        groups[*business].push_back(plan);
    }
    // Plans with equal creation times keep the order in which they were read.
    for (auto& [business, group] : groups)
        std::ranges::stable_sort(group, std::greater(), &方案信息类::创建时间);
    return groups;
}

/// A running upload marks its plan finished in the end, so it must hold the plan that is listed. An unfinished plan
/// that nothing is uploading is offered for a retry.
void matchWithUploads(const std::shared_ptr<方案信息类>& plan) {
    if (const auto running = 传输列表信息::find(传输列表信息::传输中, plan->code()))
        running->关联信息 = plan;
    else if (!plan->上传完成 && GameManager::Sl实例->Get企业编辑素材权限())
        传输列表信息::添加一个失败任务_数据(std::make_shared<传输任务>(plan->名称, plan->code(), plan->克隆()));
}

} // namespace

Task<> Get获取全部Diy方案(Action 之后做什么) {
    co_await 访问Php("Zvtavo/QiYe/Save/DiyFangAn/Get_DiyFangAn.php", enterpriseForm(), [](const QString& reply) {
        if (reply.isEmpty())
            return;
        const List<方案信息类> plans = readPlans(reply);
        saveInfo().Local方案信息类 = groupNewestFirst(plans);
        // Runs on the same shared objects that were just stored, so a running upload ends up
        // holding the listed plan and not a twin of it.
        std::ranges::for_each(plans, matchWithUploads);
    });
    // Reached after an empty reply too, which leaves the plans as they were; a throw above skips
    // it.
    if (之后做什么)
        之后做什么();
}

Task<> Get获取小程序方案() {
    const QString listed = co_await 访问Php("Zvtavo/QiYe/Save/Get_zongSRFangAn.php", enterpriseForm());
    if (listed.isEmpty())
        co_return;
    const auto positions =
        readMap<int>(co_await 访问Php("Zvtavo/QiYe/Save/SmallRoutine/Get_zongSRFangAnPaiXu.php", enterpriseForm()));

    auto plans = json::read<List<小程序方案data>>(listed);
    // Ascending by position: plans at 3, 1 and 1 come out as 1, 1, 3, and the two at 1 keep the
    // reply's order.
    std::ranges::stable_sort(plans, {},
                             [&](const auto& plan) { return positions.value(plan->方案数据->小程序方案id); });
    for (const auto& plan : plans) {
        if (plan->方案数据->地址位置_ == 方案信息类::地址位置::本地)
            plan->方案数据->地址位置_ = 方案信息类::地址位置::本地上传Oss;
    }
    // No suspension lies between this check and the assignment, so its result still holds there.
    if (!saveInfo().小程序数据)
        throw Error("小程序数据尚未加载");
    saveInfo().小程序数据->小程序方案s = std::move(plans);
}

} // namespace tavo::功能相关
