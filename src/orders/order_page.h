// The order tab: all of the enterprise's schedules, on a calendar or in a list by date.
#pragma once

#include "orders/day_orders.h"
#include "shell/page.h"
#include "shell/pull_to_refresh.h"

namespace tavo {

class 订单页面 : public ui::Component {
public:
    订单页面();

    // While the tab is hidden these do nothing: it catches up whenever it is shown.
    void 根据当前打开的是日历还是流表刷新();
    void 刷新日历();
    void 刷新流表();

private:
    void onShow() override;
    void onDestroy() override;

    Task<> 获取全部订单并且刷新();
    void showCalendar(bool calendar);
    void 切换到流表func() { showCalendar(false); }
    void 流表滚到当日最近();
    void pinMonth();
    void 执行创建档期();
    void 执行搜索档期();

    ui::Item 日期日历 = child("日期日历");
    ui::Item 日程流式 = child("日程流式");
    DayOrders days_ = 日期日历;
    ui::List _loop流表 = child("流表");
    ui::Label 流_年月 = child("流_年月");
    下拉刷新 pullOnDays_ = child("当日档期列表");
    下拉刷新 pullOnDates_ = child("流表");

    List<档期信息> all档期流表;
    bool awake_ = false; ///< The tab has been shown.
    bool calendarChosen_ = true;
};

} // namespace tavo
