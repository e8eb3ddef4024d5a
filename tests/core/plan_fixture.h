// Plans for tests.
#pragma once

#include "data/plan.h"
#include "support/test.h"

namespace tavo {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in tavo and not in
// tavo::test; a failed comparison then shows the three strings.
inline void PrintTo(const MediaPath& path, std::ostream* out) {
    *out << (path.url + " | " + path.local + " | " + path.key).toStdString();
}

} // namespace tavo

namespace tavo::test {

using Place = 方案信息类::地址位置;

inline std::shared_ptr<方案信息类> officialPlan(int id, const QString& name = "P") {
    auto plan = std::make_shared<方案信息类>();
    plan->id = id;
    plan->名称 = name;
    return plan;
}

// Business and id end up in different members: ownPlan(2, 1) has diyID "2/" and id 1. The slash
// matters, as diyID goes straight in front of the plan's name in the expected keys, such as
// "2/P/…".
inline std::shared_ptr<方案信息类> ownPlan(int business, int id, const QString& name = "P") {
    auto plan = officialPlan(id, name);
    plan->diyID = QString::number(business) + '/';
    plan->地址位置_ = Place::本地上传Oss;
    return plan;
}

inline std::vector<int> idsOf(const List<方案信息类>& plans) {
    std::vector<int> ids;
    for (const auto& plan : plans)
        ids.push_back(plan->id);
    return ids;
}

} // namespace tavo::test
