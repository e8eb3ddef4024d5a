// Opens the full-screen viewer that suits an item of a plan.
#pragma once

#include "browse/likes.h"

namespace tavo {

class UiBase;

UiBase& openViewer(const PlanItem& item, const Likes& likes);

} // namespace tavo
