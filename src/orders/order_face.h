// What every card and row of an order shows of it, masked where the staff may not see it.
#pragma once

#include "data/schedule.h"
#include "toolkit/controls.h"

namespace tavo {

/// Stands behind a template's `OrderFace`.
class OrderFace {
public:
    OrderFace(const ui::Item& face) : 进入档期详情(face) {}

    const ui::Button 进入档期详情;
    const ui::Label 小标签 = 进入档期详情.child("小标签");

    void 处理档期信息(const std::shared_ptr<档期信息>& schedule) const;
    /// For a visit that has no order.
    void showUnlinked(const QString& ownerName) const;
};

/// Opens the detail page from a card or a row. `ownClosed` runs when that page closes on an order of the user's own.
void openFromCard(const std::shared_ptr<档期信息>& schedule, Action ownClosed);

} // namespace tavo
