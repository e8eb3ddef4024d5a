/*
 * Draws the order at a given row of the owner's list and opens its details on a tap. The position
 * decides the template and whether a like area is made.
 */
#include "orders/order_card.h"

#include "orders/order_page.h"

namespace tavo {
namespace {

bool showsLikes(卡片位置 position) {
    return position == 卡片位置::档期页面 || position == 卡片位置::点赞记录;
}

/// Only the link page marks the order that is linked, so only its cards carry the mark.
QString templateOf(卡片位置 position) {
    if (showsLikes(position))
        return "主页订单/点赞卡片";
    return position == 卡片位置::关联档期 ? "主页订单/关联订单卡片" : "主页订单/订单卡片";
}

} // namespace

订单卡片::订单卡片(const ui::Item& parent, i接口_获取List档期信息* owner, 卡片位置 position)
    : 订单卡片(parent, position, showsLikes(position) ? owner->GetUI缩略图缓存() : nullptr) {
    _订单获取页面 = owner;
}

// Leaves the owner null, so a subclass that uses this constructor must override ScrollCellIndex,
// which reads it.
订单卡片::订单卡片(const ui::Item& parent, 卡片位置 position, UI缩略图缓存* thumbnails)
    : Cell(parent, templateOf(position), {.kept = !showsLikes(position)}) {
    if (showsLikes(position))
        likes_.emplace(root(), thumbnails);
    face_.进入档期详情.onClick([this] { tapped(); });
}

void 订单卡片::ScrollCellIndex(int row) {
    schedule_ = _订单获取页面->Get档期信息(row);
    // A row without an order hides the face, and the return below leaves the card's old texts in
    // place.
    face_.进入档期详情.setVisible(schedule_ != nullptr);
    if (!schedule_)
        return;
    face_.处理档期信息(schedule_);
    if (likes_)
        likes_->show(schedule_->Get浏览记录(), binding());
}

void 订单卡片::tapped() {
    openFromCard(schedule_, [] { UIManager::Sl实例->订单页面->刷新日历(); });
}

} // namespace tavo
