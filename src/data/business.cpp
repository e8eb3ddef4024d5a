/*
 * Finds, adds and removes the tag categories of a business and the values of a category. Adding
 * starts with a lookup by name, which keeps new names distinct within their list. Looking up a
 * category is not a pure read: in the wedding business it can append a built-in one, so the list
 * may grow and iterators into it may become invalid.
 */
#include "data/business.h"

#include "data/built_in_tags.h"
#include "data/record_code.h"
#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(标签内容, 内容ID, 显示标签_内容名)
TAVO_JSON(标签信息, 标签可见, 标签ID, 显示标签类型名, 标签内容s)
TAVO_JSON(业务信息, 业务可见, 显示业务名, 标签信息s)

namespace {

int indexOfCategory(业务信息& business, const std::function<bool(int id, const QString& name)>& wanted) {
    List<标签信息>& categories = business.标签信息s;
    const int count = static_cast<int>(categories.size());
    for (int index = 0; index < count; ++index) {
        if (wanted(categories[index]->标签ID, categories[index]->显示标签类型名))
            return index;
    }
    if (business.显示业务名 != "婚礼")
        return -1;
    for (const BuiltInTagType& builtIn : builtInTagTypes) {
        if (wanted(builtIn.id, builtIn.name)) {
            // The new category starts without values. Since count was taken before the append, it
            // is the new index: with two categories present, the third lands at 2.
            categories.push_back(std::make_shared<标签信息>(builtIn.id, builtIn.name));
            return count;
        }
    }
    return -1;
}

} // namespace

std::shared_ptr<标签内容> 标签信息::根据name找_标签内容s_对应子集(const QString& name) const {
    // The comparison is exact, so names that differ in case or blanks count as different.
    const auto found = std::ranges::find(标签内容s, name, &标签内容::显示标签_内容名);
    return found == 标签内容s.end() ? nullptr : *found;
}

std::shared_ptr<标签内容> 标签信息::根据Id找_标签内容s_对应子集(int id) const {
    const auto found = std::ranges::find(标签内容s, id, &标签内容::内容ID);
    return found == 标签内容s.end() ? nullptr : *found;
}

bool 标签信息::新建一个标签内容(const QString& 名称) {
    if (根据name找_标签内容s_对应子集(名称))
        return false;
    标签内容s.push_back(std::make_shared<标签内容>(smallestFreeId(标签内容s, &标签内容::内容ID), 名称));
    return true;
}

bool 标签信息::删除某个标签内容(std::shared_ptr<标签内容> nr) {
    // Shared pointers compare by address. A value with the same id and name from another reading
    // of the data removes nothing.
    return std::erase(标签内容s, nr) > 0;
}

int 业务信息::根据name找_标签信息s_对应索引(const QString& name) {
    return indexOfCategory(*this, [&](int, const QString& candidate) { return candidate == name; });
}

int 业务信息::根据id找_标签信息s_对应索引(int ID) {
    return indexOfCategory(*this, [&](int candidate, const QString&) { return candidate == ID; });
}

bool 业务信息::新建一个分类(const QString& 名称) {
    // In the wedding business this lookup may itself add the category. Asking for a missing "风格"
    // therefore gives false, yet the category is listed afterwards.
    if (根据name找_标签信息s_对应索引(名称) >= 0)
        return false;
    标签信息s.push_back(std::make_shared<标签信息>(smallestFreeId(标签信息s, &标签信息::标签ID), 名称));
    return true;
}

bool 业务信息::删除某标签信息(std::shared_ptr<标签信息> xx) {
    return std::erase(标签信息s, xx) > 0;
}

} // namespace tavo
