// Describes a plan's media as the mini program will fetch them.
#pragma once

#include "data/plan.h"
#include "data/share.h"

namespace tavo {

/// The share with the plan's cover and media. Official media are named where they lie; all others are first copied to
/// the temporary share folder, one after another. Throws when storage fails.
Task<Share> withPlanMedia(Share share, std::shared_ptr<方案信息类> plan);

} // namespace tavo
