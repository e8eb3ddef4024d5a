// A plan's tags in the form of the tag picker, and their way back to the plan and the server.

#include "data/built_in_tags.h"
#include "data/business.h"
#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "link/script_queue.h"
#include "platform/json/json.h"

namespace tavo {

namespace {

/// Leaves out the values that the type no longer has.
std::shared_ptr<标签信息> customTags(const 标签信息& type, const std::vector<int>& chosen) {
    // Id and name come from the business's current type, so a renamed type shows its new name. The
    // values keep the order in which they were chosen.
    auto tags = std::make_shared<标签信息>(type.标签ID, type.显示标签类型名);
    for (const int id : chosen) {
        if (const auto value = type.根据Id找_标签内容s_对应子集(id))
            tags->标签内容s.push_back(value);
    }
    return tags;
}

// Joins the names in the plan's item format: values A and B give "A;B;", and no values give an
// empty text.
QString valuesAsText(const 标签信息& tags) {
    QString text = "";
    for (const auto& value : tags.标签内容s)
        text += value->显示标签_内容名 + ';';
    return text;
}

std::vector<int> valueIds(const 标签信息& tags) {
    std::vector<int> ids;
    for (const auto& value : tags.标签内容s)
        ids.push_back(value->内容ID);
    return ids;
}

QString saveTaskName(const 方案信息类& plan) {
    return "同步修改的官方标签" + plan.code();
}

void saveOwnPlan(const 方案信息类& plan) {
    Php传输任务流::添加任务并且启动(
        saveTaskName(plan), "Zvtavo/QiYe/Save/DiyFangAn/SyncDiyFangAn.php",
        {{"tel", GameManager::Sl实例->企业版所属账号}, {"json", json::write(plan)}, {"唯一ID", plan.code()}},
        企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新DIy方案));
}

// Official plans are shared, so the enterprise's choice is kept apart from them, under the plan's
// id.
void saveOverride(const 方案信息类& plan) {
    GameManager& app = *GameManager::Sl实例;
    const auto tags =
        std::make_shared<自定义官方方案标签>(自定义官方方案标签{plan.自定义标签, plan.风格, plan.色系, plan.环境});
    auto& overrides = app.SaveInfo.修改的官方标签;
    // The former entry is taken out first, so that the plan keeps a single override.
    overrides.remove(plan.id);
    overrides.add(plan.id, tags);
    // The server receives the full set of overrides, while the message to members carries only
    // this plan's id and tags.
    Php传输任务流::添加任务并且启动(
        saveTaskName(plan), "Zvtavo/QiYe/Save/DiyFangAn/CreateDiyGuanFangBiaoQian.php",
        {{"tel", app.企业版所属账号}, {"json", json::write(overrides)}, {"time", DateTime::now().toString()}},
        企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新修改的官方标签,
                                        {QString::number(plan.id), json::write(tags)}));
}

} // namespace

List<标签信息> 方案信息类::方案标签转换成() const {
    List<标签信息> tags;
    for (const BuiltInTagType& type : builtInTagTypes) {
        // An empty field adds no type, so the picker gets only built-in types that have a value.
        if (const QString& values = this->*type.field; !values.isEmpty())
            tags.push_back(type.withValues(values.split(';', Qt::SkipEmptyParts)));
    }
    // The business is looked up only when there are custom tags. This spares a plan without them
    // from `businessKey`, which throws for an uploaded plan whose `diyID` holds no number.
    const auto business = 自定义标签.empty() ? nullptr : saveInfo().自定义业务.value(businessKey());
    if (!business)
        return tags;
    for (const auto& [typeId, chosen] : 自定义标签) {
        // A type that the business no longer has is left out, though the plan keeps its ids.
        if (const auto type = std::ranges::find(business->标签信息s, typeId, &标签信息::标签ID);
            type != business->标签信息s.end())
            tags.push_back(customTags(**type, chosen));
    }
    return tags;
}

void 方案信息类::应用一套标签信息(const List<标签信息>& xx) {
    TagChoices custom;
    for (const auto& tags : xx) {
        // Built-in types are stored as text in their own fields, all others as value ids. A
        // built-in type missing from the list keeps its former text.
        if (const BuiltInTagType* builtIn = builtInTagType(tags->标签ID))
            this->*builtIn->field = valuesAsText(*tags);
        else
            custom[tags->标签ID] = valueIds(*tags);
    }
    // Custom tags are replaced as a whole, but only if at least one custom type was passed;
    // otherwise the former ones stay. To clear a type's values, pass the type with none, which
    // stores an empty list.
    if (!custom.empty())
        自定义标签 = std::move(custom);

    // Saving comes last because both functions write out the plan's fields as they now stand.
    if (isOfficial())
        saveOverride(*this);
    else
        saveOwnPlan(*this);
}

} // namespace tavo
