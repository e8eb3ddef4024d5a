// The tag categories that the wedding business always has.
#pragma once

#include "data/business.h"
#include "data/config.h"
#include "data/plan.h"

namespace tavo {

/// A category whose values are texts without ids of their own.
inline std::shared_ptr<标签信息> categoryOf(int id, const QString& name, const QStringList& values) {
    auto category = std::make_shared<标签信息>(id, name);
    for (const QString& value : values)
        category->标签内容s.push_back(std::make_shared<标签内容>(builtInTagValue, value));
    return category;
}

struct BuiltInTagType {
    int id;
    const char* name;
    QString 方案信息类::* field;   ///< Holds a plan's values, each followed by ";".
    QStringList Config::* presets; ///< The values to choose from.

    std::shared_ptr<标签信息> withValues(const QStringList& values) const { return categoryOf(id, name, values); }
};

inline constexpr BuiltInTagType builtInTagTypes[] = {
    {styleTag, "风格", &方案信息类::风格, &Config::风格预设},
    {colourTag, "色系", &方案信息类::色系, &Config::色系预设},
    {settingTag, "环境", &方案信息类::环境, &Config::环境预设},
};

/// Null for a custom category.
inline const BuiltInTagType* builtInTagType(int id) {
    const auto* found = std::ranges::find(builtInTagTypes, id, &BuiltInTagType::id);
    return found == std::end(builtInTagTypes) ? nullptr : found;
}

} // namespace tavo
