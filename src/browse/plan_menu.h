// What the material manager can do with a plan: retag it, edit it, hide it, or add it to the storefront.
#pragma once

#include "data/plan.h"
#include "toolkit/component.h"

namespace tavo {

/// Opens the menu. Whatever it starts ends with the page.
void 更多菜单(ui::Component& page, const std::shared_ptr<方案信息类>& plan);

} // namespace tavo
