// Opens one of the enterprise's uploaded plans in the upload page.
#pragma once

#include "data/plan.h"

namespace tavo {

/// Completes the plan's local files and backs them up under a waiting overlay, and then opens the page. When either
/// fails, the user is told and no page opens.
Task<> editPlan(std::shared_ptr<方案信息类> plan);

} // namespace tavo
