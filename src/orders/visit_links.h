// Links a visit to an order and unlinks it, so that no two orders ever share a visit. All changes are saved.
#pragma once

#include <memory>

namespace tavo {

struct 档期信息;
struct 浏览记录;

/// The visit keeps its likes, and its order gets a new, empty visit.
void unlinkVisit(const 浏览记录& visit);

/// The visit gains the likes of the one that the order had. That one goes, emptied, to the order that `visit` was
/// linked to so far, and is deleted if there is none.
void linkVisit(const std::shared_ptr<浏览记录>& visit, 档期信息& order);

} // namespace tavo
