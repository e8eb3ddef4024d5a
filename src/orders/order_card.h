// The card of an order in a list: `list.setCells<订单卡片>(this)`.
#pragma once

#include "orders/like_area.h"
#include "orders/order_face.h"
#include "shell/list_sources.h"
#include "toolkit/cell.h"

namespace tavo {

/// The list that a card serves. Those of `档期页面` and `点赞记录` show a visit in place of the hotel and the quote.
enum class 卡片位置 { 档期页面, 点赞记录, 日历档期卡, 关联档期 };

class 订单卡片 : public ui::Cell {
public:
    订单卡片(const ui::Item& parent, i接口_获取List档期信息* owner, 卡片位置 position = 卡片位置::日历档期卡);

protected:
    订单卡片(const ui::Item& parent, 卡片位置 position, UI缩略图缓存* thumbnails);

    void ScrollCellIndex(int row) override;
    /// Opens the detail page.
    virtual void tapped();

    OrderFace face_ = child("进入档期详情");
    std::optional<LikeArea> likes_;
    std::shared_ptr<档期信息> schedule_;

private:
    i接口_获取List档期信息* _订单获取页面 = nullptr;
};

} // namespace tavo
