// A calendar over the list of its selected day's orders.
#pragma once

#include "data/schedule.h"
#include "orders/swipe_calendar.h"
#include "shell/list_sources.h"
#include "toolkit/list.h"

namespace tavo {

/// Stands behind an object that holds a `SwipeCalendar` named "滑动日历" and a `DayList`. Its user sets the cells.
class DayOrders final : public i接口_获取List档期信息 {
public:
    DayOrders(const ui::Item& area);

    tavo::滑动日历 滑动日历;
    ui::List _当日档期列表;

    DateTime selectedDay() const { return 滑动日历.Calendar2.m_selectDT; }
    /// Counts and lists the orders anew. The selected day stays.
    void redraw() { 滑动日历.Calendar2.JumpDay(selectedDay()); }

    std::shared_ptr<档期信息> Get档期信息(int row) const override { return 滚动条页面下的档期.at(row); }

private:
    void 实例化当日档期(const QStringList& 当日档期总合);

    List<档期信息> 滚动条页面下的档期;
    std::optional<DateTime> listedDay_;
};

} // namespace tavo
