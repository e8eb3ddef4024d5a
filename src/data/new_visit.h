// Begins a browsing record.
#pragma once

#include "data/visit.h"

namespace tavo {

/// An empty record of the user's. It is listed at once, and announced when the server has stored it.
std::shared_ptr<浏览记录> createVisit();

} // namespace tavo
