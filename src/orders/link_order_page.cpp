/*
 * Offers a day's orders as cards and passes the one picked, or one newly created, to the caller's
 * callback. Both routes end in 绑定任务, which runs the callback and then closes the page.
 */
#include "orders/link_order_page.h"

#include "data/game_manager.h"
#include "orders/new_order_page.h"
#include "orders/order_card.h"
#include "orders/schedule_access.h"

namespace tavo {

class 关联订单档期::Card : public 订单卡片 {
public:
    Card(const ui::Item& parent, 关联订单档期* page)
        : 订单卡片(parent, &page->days_, 卡片位置::关联档期), 关联档期(*page) {}

private:
    void ScrollCellIndex(int row) override {
        订单卡片::ScrollCellIndex(row);
        const bool linked = 关联档期.原dqxx && 关联档期.原dqxx->code() == schedule_->code();
        root().set("linked", linked);
        // Neither the order linked already nor one that is not the user's own can be picked.
        face_.进入档期详情.setEnabled(!linked && ownsSchedule(*schedule_));
    }

    void tapped() override {
        // The order may have been replaced, handed over or deleted since the card was drawn.
        const auto schedule = saveInfo().总档期.find(schedule_->code());
        if (schedule && ownsSchedule(*schedule))
            关联档期.绑定任务(schedule);
        else
            关联档期.days_.redraw();
    }

    关联订单档期& 关联档期;
};

关联订单档期::关联订单档期(const std::shared_ptr<档期信息>& dqxx, Picked picked)
    : UiBase("主页订单/关联订单档期"), 原dqxx(dqxx), picked_(std::move(picked)) {
    days_._当日档期列表.setCells<Card>(this);
    创建档期.onClick([this] { 创建档期确认带绑定任务(); });
}

void 关联订单档期::绑定任务(const std::shared_ptr<档期信息>& schedule) {
    // The member is emptied before the call, so the callback runs at most once, even if a second
    // pick arrives while it runs.
    if (const Picked picked = std::exchange(picked_, {}))
        picked(schedule);
    // The callback may itself have closed this page.
    if (alive())
        透明关闭();
}

void 关联订单档期::创建档期确认带绑定任务() {
    auto& page = openPage<新建订单>(guard([this](const std::shared_ptr<档期信息>& created) { 绑定任务(created); }));
    page.设置日期(days_.selectedDay());
}

} // namespace tavo
