// The listing and sorting behind every list of plans.

#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/pinyin.h"

namespace tavo {

namespace {

using Plans = List<方案信息类>;

// Lies above "Z" (90), so in the ascending groups of byInitial the plans without a name come last.
constexpr int afterEveryLetter = 999;

/// Gives `visit` the finished plans of one business in their listed order, until it returns true. Gives whether it did.
bool visitBusiness(int business, bool withOfficial, const auto& visit) {
    const GameManager& app = *GameManager::Sl实例;
    if (const Plans* own = app.SaveInfo.Local方案信息类.find(business)) {
        for (const auto& plan : *own) {
            // An unfinished upload is skipped before visit sees it, so no caller has to test for
            // that.
            if (plan->上传完成 && visit(plan))
                return true;
        }
    }
    // Official plans follow the enterprise's own and are not tested for 上传完成. any_of stops at the
    // first true, as the loop above does.
    return business == weddingBusiness && withOfficial && std::ranges::any_of(app.Cfg.Server方案信息类, visit);
}

/// The same for every business, in the order of `Config::总方案信息类(Config::全部方案案标识)`.
bool visitEveryBusiness(bool withOfficial, const auto& visit) {
    if (visitBusiness(weddingBusiness, withOfficial, visit))
        return true;
    // The wedding business has had its turn above, and skipping it here keeps its plans from being
    // visited twice.
    for (const int business : saveInfo().Local方案信息类.keys()) {
        if (business != weddingBusiness && visitBusiness(business, false, visit))
            return true;
    }
    return false;
}

void addBusiness(Plans& plans, int business, bool withOfficial) {
    // The visitor gives false throughout, since true would end the walk after the first plan.
    visitBusiness(business, withOfficial, [&](const auto& plan) {
        plans.push_back(plan);
        return false;
    });
}

void dropHidden(Plans& plans, int business) {
    // Plan ids count only together with their business: a record for plan 7 of business 2 leaves
    // plan 7 of business 3 in place.
    QSet<int> hidden;
    for (const auto& record : saveInfo().隐藏的方案记录) {
        if (record->方案业务类 == business)
            hidden.insert(record->方案ID);
    }
    std::erase_if(plans, [&](const auto& plan) { return hidden.contains(plan->id); });
}

Plans byInitial(const Plans& plans) {
    // The map runs through its keys in ascending order, and within a group the plans keep their
    // incoming order. "?" (63) comes before "A" (65), so names without a Latin initial lead the
    // letters.
    std::map<int, Plans> groups;
    for (const auto& plan : plans)
        groups[Config::GetStringFistToPinyin(plan->名称)].push_back(plan);
    Plans sorted;
    for (const auto& [initial, group] : groups)
        std::ranges::copy(group, std::back_inserter(sorted));
    return sorted;
}

Plans newestFirst(Plans plans) {
    // The id stands for age here: the higher id counts as the newer plan.
    std::ranges::stable_sort(plans, std::greater(), &方案信息类::id);
    return plans;
}

Plans ownFirst(Plans& plans) {
    // The sorted copy must exist before the official plans are erased from the caller's list. Own
    // plans 3 and 5 with official plans 4 and 9 sort to 9, 5, 4, 3, and the partition turns that
    // into 5, 3, 9, 4.
    Plans sorted = newestFirst(plans);
    std::ranges::stable_partition(sorted, std::not_fn(&方案信息类::isOfficial));
    std::erase_if(plans, std::mem_fn(&方案信息类::isOfficial));
    return sorted;
}

} // namespace

Plans Config::总方案信息类(const QString& 本地分类, bool 除全部外过滤隐藏, bool 加载官方婚礼方案) {
    Plans plans;
    if (本地分类 == 全部方案案标识) {
        visitEveryBusiness(加载官方婚礼方案, [&](const auto& plan) {
            plans.push_back(plan);
            return false;
        });
        return plans;
    }

    const std::optional<int> business = parseInt(本地分类);
    // Only text that is no number fails. A number for which no plans are stored gives an empty
    // list.
    if (!business)
        throw Error("业务编号格式不正确:" + 本地分类);
    addBusiness(plans, *business, 加载官方婚礼方案 && 本地分类 == "-1");
    if (除全部外过滤隐藏)
        dropHidden(plans, *business);
    return plans;
}

std::shared_ptr<方案信息类> Config::firstPlan(const std::function<bool(const 方案信息类&)>& test) {
    std::shared_ptr<方案信息类> found;
    // The visitor's true travels up through both walks, so no plan after the first match is
    // tested.
    visitEveryBusiness(true, [&](const std::shared_ptr<方案信息类>& plan) {
        if (!test(*plan))
            return false;
        found = plan;
        return true;
    });
    return found;
}

Plans Config::排序(Plans& list, 方案排序方法 Px) {
    switch (Px) {
    case 方案排序方法::综合: return byInitial(list);
    case 方案排序方法::最新: return newestFirst(list);
    case 方案排序方法::自定义: return ownFirst(list);
    }
    // Reached only by a value outside the enumeration, such as one cast from a stored number.
    throw std::out_of_range("Px");
}

int Config::GetStringFistToPinyin(const QString& s) {
    if (s.isEmpty())
        return afterEveryLetter;
    // Only the first character counts, and its pinyin must not be empty, since front() needs a
    // character. "zhong" gives "Z", which is 90; a digit keeps its own code.
    const QChar initial = toPinyin(s.first(1)).front();
    return initial.unicode() < 0x80 ? initial.toUpper().unicode() : u'?';
}

void Config::配置修改的官方标签() {
    const GameManager& app = *GameManager::Sl实例;
    const Plans& official = app.Cfg.Server方案信息类;
    // The tags are written into the shared plan objects, so lists that already hold them show the
    // change. Freshly fetched plans are new objects and need another call. Entries whose plan is
    // not among the official ones are passed over.
    for (const auto& [id, tags] : app.SaveInfo.修改的官方标签) {
        if (const auto plan = std::ranges::find(official, id, &方案信息类::id); plan != official.end())
            tags->applyTo(**plan);
    }
}

} // namespace tavo
