// Takes a draft to the server: its check, its folder, the replacement of an edited plan, and the queued creation.
#pragma once

#include "upload/plan_draft.h"

namespace tavo {

inline const QString duplicateName = "方案名称重复！";

/// Why the draft cannot be submitted; null when it can. Changes nothing.
QString objectionTo(const PlanDraft& draft);

/// Done once the creation is queued; the upload starts when the server has confirmed it.
///
/// Nothing is deleted before all of the new files are written, and a plan whose deletion breaks off is put back on
/// this device. So when this throws, the same draft can be submitted again.
Task<> submitPlan(PlanDraft draft);

} // namespace tavo
