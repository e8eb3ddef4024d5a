/*
 * Fills a list cell with the visit at its tab and row, then with the linked order or, without one,
 * the customer's nickname.
 */
#include "orders/visit_card.h"

#include "data/game_manager.h"
#include "orders/stage_tag.h"

namespace tavo {

VisitCard::VisitCard(const ui::Item& parent, VisitRows rows, int tab)
    : 订单卡片(parent, 卡片位置::点赞记录, rows.thumbnails), rows_(std::move(rows)), tab_(tab) {}

void VisitCard::ScrollCellIndex(int row) {
    // Set before the return below, so an empty row does not keep the former row's visit.
    visit_ = rows_.visitAt(tab_, row);
    face_.进入档期详情.setVisible(visit_ != nullptr);
    if (!visit_)
        return;
    root().setName(visit_->code());
    schedule_ = saveInfo().scheduleOf(*visit_);
    if (schedule_) {
        face_.处理档期信息(schedule_);
        打开小标签(schedule_, face_.小标签); // Here a masked order shows its stage too.
    } else {
        face_.showUnlinked(visit_->归属人当前昵称);
    }
    if (likes_)
        likes_->show(visit_, binding());
}

} // namespace tavo
