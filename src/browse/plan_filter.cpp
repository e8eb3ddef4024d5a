/*
 * Tests a plan against one category by gathering the plan's values as text joined with ";" and
 * looking for a chosen name among them. Three built-in categories read a field of the plan; the
 * others translate stored ids into names through the business.
 */
#include "browse/plan_filter.h"

#include "platform/log.h"

namespace tavo {
namespace {

const 标签信息* findCategory(const 业务信息* business, int id) {
    if (!business)
        return nullptr;
    const auto found = std::ranges::find(business->标签信息s, id, &标签信息::标签ID);
    return found == business->标签信息s.end() ? nullptr : found->get();
}

QString customValues(const 方案信息类& plan, int categoryId, const 业务信息* business) {
    const 标签信息* category = findCategory(business, categoryId);
    QString names;
    // An id whose category or value no longer exists is logged and skipped, so it can never match.
    // A null `business` has the same effect on every id.
    for (const int id : plan.自定义标签.value(categoryId)) {
        if (!category)
            logError("该标签被删除了");
        else if (const auto value = category->根据Id找_标签内容s_对应子集(id))
            names += value->显示标签_内容名 + ';';
        else
            logError("该标签 内容 被删除了");
    }
    return names;
}

/// The plan's values of the category, joined by ";".
QString valuesOf(const 方案信息类& plan, const 标签信息& category, const 业务信息* business) {
    // Id and name must both agree; a category that has this id under another name is read from the
    // custom values.
    if (category.标签ID == styleTag && category.显示标签类型名 == "风格")
        return plan.风格;
    if (category.标签ID == colourTag && category.显示标签类型名 == "色系")
        return plan.色系;
    if (category.标签ID == settingTag && category.显示标签类型名 == "环境")
        return plan.环境;
    return customValues(plan, category.标签ID, business);
}

} // namespace

bool passesCategory(const 方案信息类& plan, const 标签信息& chosen, const 业务信息* business) {
    if (chosen.标签内容s.empty())
        return true;
    const QString values = valuesOf(plan, chosen, business);
    const QStringList carried = values.split(';');
    // Splitting an empty string yields one empty entry, which a value with an empty name would
    // match, hence the check. Whole entries are compared, so "A;B;" carries "a" but "AB;" does
    // not.
    return !values.isEmpty() && std::ranges::any_of(chosen.标签内容s, [&](const auto& value) {
        return carried.contains(value->显示标签_内容名, Qt::CaseInsensitive);
    });
}

} // namespace tavo
