/*
 * Looks up businesses and categories in saveInfo() and removes deleted tags from the plans that
 * chose them. Both removals hand stripPlans a function that edits one plan's choices and reports
 * whether it changed them, and a plan is saved only then. Lookups return null or a fallback when a
 * key is unknown.
 */
#include "upload/taxonomy.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "link/scripts.h"
#include "upload/own_plans.h"

namespace tavo::taxonomy {
namespace {

/// Says whether it has changed the choices.
using Strip = std::function<bool(TagChoices&)>;

void stripAndSave(方案信息类& plan, const Strip& strip) {
    if (strip(plan.自定义标签))
        plan.应用一套标签信息({}); // Saves the tags as they now stand.
}

void stripPlans(int business, const Strip& strip) {
    for (const auto& plan : saveInfo().Local方案信息类.value(business))
        stripAndSave(*plan, strip);
    if (business != weddingBusiness)
        return;
    // The overrides are gone through, and not the official plans: a withdrawn plan may come back.
    for (const int id : saveInfo().修改的官方标签.keys()) {
        // Carries just the id and the stored override, which is enough to strip and save its tags
        // without the official plan being loaded.
        方案信息类 official;
        official.id = id;
        saveInfo().修改的官方标签[id]->applyTo(official);
        stripAndSave(official, strip);
    }
    Config::配置修改的官方标签();
}

} // namespace

std::vector<int> businessKeys() {
    std::vector<int> keys = saveInfo().自定义业务.keys();
    // Erased and put in front, the wedding key appears exactly once, whether stored or not: 2,
    // wedding, 1 becomes wedding, 2, 1. The list is thus never empty, and sortedBusinessKeys can
    // sort from the second entry on.
    std::erase(keys, weddingBusiness);
    keys.insert(keys.begin(), weddingBusiness);
    return keys;
}

std::vector<int> sortedBusinessKeys() {
    std::vector<int> keys = businessKeys();
    std::sort(keys.begin() + 1, keys.end());
    return keys;
}

QString businessName(int key, const QString& whenMissing) {
    if (key == weddingBusiness)
        return "婚礼";
    const auto business = saveInfo().自定义业务.value(key);
    return business ? business->显示业务名 : whenMissing;
}

std::shared_ptr<标签信息> category(int business, int id) {
    const auto record = saveInfo().尝试获取自定义业务(business);
    if (!record)
        return nullptr;
    List<标签信息>& categories = record->标签信息s;
    if (const auto found = std::ranges::find(categories, id, &标签信息::标签ID); found != categories.end())
        return *found;
    const BuiltInTagType* builtIn = business == weddingBusiness ? builtInTagType(id) : nullptr;
    // `categories` refers to the record's own list, so the new category stays in it. Nothing is
    // saved here; that is left to whoever changes it.
    return builtIn ? categories.emplace_back(std::make_shared<标签信息>(id, builtIn->name)) : nullptr;
}

void 删除大类型修改方案下标签(int business, int category) {
    stripPlans(business, [&](TagChoices& choices) { return choices.remove(category); });
}

void 删除子标签修改方案下标签(int business, int category, int value) {
    stripPlans(business, [&](TagChoices& choices) {
        std::vector<int>* values = choices.find(category);
        if (!values || std::erase(*values, value) == 0)
            return false;
        // A category without values is dropped: taking 2 from {4: [1, 2]} leaves {4: [1]}, and
        // taking 1 as well removes 4.
        if (values->empty())
            choices.remove(category);
        return true;
    });
}

Task<QString> deletePlansOf(int business) {
    // A plan whose deletion failed earlier is off the list but still on the server.
    try {
        co_await 功能相关::Get获取全部Diy方案();
    } catch (const std::exception&) {
        co_return "无法获取该业务的方案，请检查网络后重试";
    }
    for (const auto& plan : saveInfo().Local方案信息类.value(business)) {
        if (const auto outcome = co_await deleteOwnPlan(*plan); !outcome.succeeded)
            co_return outcome.message;
    }
    // A null string, which deleteBusiness tests with isNull() to know that all went well.
    co_return {};
}

} // namespace tavo::taxonomy
