// The page on which one of the user's own orders is picked, or a new one made, to be linked to a visit or a bill.
#pragma once

#include "orders/day_orders.h"
#include "shell/page.h"

namespace tavo {

class 关联订单档期 : public UiBase {
public:
    using Picked = std::function<void(std::shared_ptr<档期信息>)>;

    /// `dqxx` is the order that is linked at present, or null. The page closes after `picked` has run.
    关联订单档期(const std::shared_ptr<档期信息>& dqxx, Picked picked);

    void socket同步信息刷新页面(企业版刷新分类) override { days_.redraw(); }

private:
    class Card;

    void onShow() override { days_.redraw(); }
    void 绑定任务(const std::shared_ptr<档期信息>& schedule);
    void 创建档期确认带绑定任务();

    DayOrders days_ = root();
    ui::Button 创建档期 = child("创建档期");
    std::shared_ptr<档期信息> 原dqxx;
    Picked picked_;
};

} // namespace tavo
