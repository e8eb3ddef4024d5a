// The card of a customer's visit, with the order that it is linked to.
#pragma once

#include "orders/order_card.h"

namespace tavo {

/// What a page of visits gives its cards: `tabs.setCells<VisitCard>(VisitRows{…})`.
struct VisitRows {
    std::function<std::shared_ptr<浏览记录>(int tab, int row)> visitAt;
    UI缩略图缓存* thumbnails = nullptr;
    std::function<void(std::shared_ptr<浏览记录>)> open;
};

class VisitCard : public 订单卡片 {
public:
    VisitCard(const ui::Item& parent, VisitRows rows, int tab);

private:
    void ScrollCellIndex(int row) override;
    void tapped() override { rows_.open(visit_); }

    VisitRows rows_;
    int tab_;
    std::shared_ptr<浏览记录> visit_;
};

} // namespace tavo
