/*
 * Moves visits between orders by rewriting an order's visit code, so that an order which loses its
 * visit gets another.
 */
#include "orders/visit_links.h"

#include "data/game_manager.h"
#include "data/new_visit.h"

namespace tavo {

void unlinkVisit(const 浏览记录& visit) {
    if (const auto order = saveInfo().scheduleOf(visit)) {
        order->浏览记录码 = createVisit()->code();
        order->saveAndAnnounce();
    }
}

void linkVisit(const std::shared_ptr<浏览记录>& visit, 档期信息& order) {
    const auto former = saveInfo().scheduleOf(*visit);
    if (former && former->code() == order.code())
        return;
    const auto spare = order.合批我喜欢(visit);
    if (former) {
        // The former order takes over the spare visit, or a new one without a spare, so the two
        // orders end with different codes.
        former->浏览记录码 = (spare ? spare : createVisit())->code();
        if (spare) {
            spare->喜欢.clear();
            spare->saveAndAnnounce();
        }
    } else if (spare) {
        spare->删除该浏览记录();
    }
    visit->saveAndAnnounce();
    order.saveAndAnnounce();
    if (former)
        former->saveAndAnnounce();
}

} // namespace tavo
