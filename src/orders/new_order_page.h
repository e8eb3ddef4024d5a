// The form on which an order is created, perhaps with its quote and a first income and expense.
#pragma once

#include "orders/information_card.h"
#include "orders/notes_card.h"
#include "shell/page.h"

namespace tavo {

class 新建订单 : public UiBase {
public:
    using Created = std::function<void(std::shared_ptr<档期信息>)>;

    /// `完成回调` runs just before the page closes.
    explicit 新建订单(Created 完成回调 = {});

    void 设置日期(DateTime S);

private:
    void 创建档期任务();
    void applyQuote(档期信息& schedule) const;

    信息卡片_婚宴& 信息卡片 = ui::create<信息卡片_婚宴>(child("信息卡片"));
    tavo::备注卡片版& 备注卡片版 = ui::create<tavo::备注卡片版>(child("备注卡片版"));
    ui::Field 报价 = child("报价");
    ui::Field 收入 = child("收入");
    ui::Field 收入备注 = child("收入备注");
    ui::Field 支出 = child("支出");
    ui::Field 支出备注 = child("支出备注");
    ui::Button 创建档期 = child("创建档期");

    Created 完成回调;
    bool created_ = false;
};

} // namespace tavo
