/*
 * Tapping a calendar day passes that day's order codes here, and the list shows the orders found
 * for them.
 */
#include "orders/day_orders.h"

#include "data/game_manager.h"
#include "platform/log.h"

namespace tavo {

DayOrders::DayOrders(const ui::Item& area)
    : 滑动日历(area.child("滑动日历")), _当日档期列表(area.child("当日档期列表")) {
    滑动日历.Calendar2.m_onDayClickEvent.listen(area.lifetime(), [this](DateTime day) {
        if (const DMY* cell = 滑动日历.Calendar2.Get_DMY_forTime(day))
            实例化当日档期(cell->当日档期);
    });
}

void DayOrders::实例化当日档期(const QStringList& 当日档期总合) {
    滚动条页面下的档期.clear();
    for (const QString& code : 当日档期总合) {
        if (auto schedule = saveInfo().总档期.find(code))
            滚动条页面下的档期.push_back(std::move(schedule));
        else
            logError("未找到档期={0}", code);
    }
    // `std::exchange` yields the day listed before: the same day refreshes its rows, while another
    // day, or the very first listing, refills them.
    if (std::exchange(listedDay_, selectedDay()) == selectedDay())
        _当日档期列表.refresh(std::ssize(滚动条页面下的档期));
    else
        _当日档期列表.refill(std::ssize(滚动条页面下的档期));
}

} // namespace tavo
