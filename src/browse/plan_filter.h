// Decides which plans pass the chosen tag values.
#pragma once

#include "data/business.h"
#include "data/plan.h"

namespace tavo {

/// Whether the plan carries one of the category's chosen values, in any letter case. A category without values lets
/// every plan pass. `business`, which may be null, has the names of the custom values.
bool passesCategory(const 方案信息类& plan, const 标签信息& chosen, const 业务信息* business);

} // namespace tavo
