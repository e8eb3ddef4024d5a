/*
 * Keeps the order tab's two views, a calendar and a list by date, in step with the saved
 * schedules. `calendarChosen_` says which view a refresh goes to, and a view that is not shown
 * skips its refresh, so `onShow` draws the chosen one anew. The list's cells work from the address
 * of `all档期流表`, so that list is replaced first and its size handed to `_loop流表` afterwards.
 */
#include "orders/order_page.h"

#include "browse/search_page.h"
#include "data/game_manager.h"
#include "link/enterprise_requests.h"
#include "orders/date_list.h"
#include "orders/new_order_page.h"
#include "orders/order_card.h"

namespace tavo {

订单页面::订单页面() : Component(UIManager::Sl实例->tabArea("订单"), "主页订单/订单页面") {
    UIManager::Sl实例->订单页面 = this;
    days_._当日档期列表.setCells<订单卡片>(&days_);
    _loop流表.setCells<流式cell>(&all档期流表);
    _loop流表.onScrolled([this] { pinMonth(); });

    ui::Button(child("切换到日历")).onClick([this] { showCalendar(true); });
    ui::Button(child("切换到流表")).onClick([this] { 切换到流表func(); });
    ui::Button(child("滚到今天")).onClick([this] { 流表滚到当日最近(); });
    for (const char* name : {"创建档期", "创建档期_流下附属"})
        ui::Button(child(name)).onClick([this] { 执行创建档期(); });
    for (const char* name : {"搜索档期", "搜索档期_流下附属"})
        ui::Button(child(name)).onClick([this] { 执行搜索档期(); });
    for (下拉刷新* pull : {&pullOnDays_, &pullOnDates_})
        pull->下拉刷新执行.listen(lifetime(), [this] { start(获取全部订单并且刷新()); });
}

void 订单页面::onShow() {
    // The first showing only sets the flag and moves the calendar to today; later ones redraw
    // whichever view was left open.
    if (!std::exchange(awake_, true))
        return days_.滑动日历.跳转至今日();
    if (calendarChosen_)
        return days_.redraw();
    all档期流表 = byEventDate(saveInfo().总档期.all());
    // No target row is passed here, unlike in `流表滚到当日最近`, which asks for the row nearest to today.
    _loop流表.refresh(std::ssize(all档期流表));
    pinMonth();
}

void 订单页面::onDestroy() {
    UIManager::Sl实例->订单页面 = nullptr;
}

void 订单页面::根据当前打开的是日历还是流表刷新() {
    calendarChosen_ ? 刷新日历() : 刷新流表();
}

void 订单页面::刷新日历() {
    if (日期日历.shown())
        days_.redraw();
}

void 订单页面::刷新流表() {
    if (!日程流式.shown())
        return;
    all档期流表 = byEventDate(saveInfo().总档期.all());
    流表滚到当日最近();
}

Task<> 订单页面::获取全部订单并且刷新() {
    co_await reload::schedules();
    co_await reload::visits();
    根据当前打开的是日历还是流表刷新();
}

void 订单页面::showCalendar(bool calendar) {
    calendarChosen_ = calendar;
    // Visibility changes before the refresh, because `刷新日历` and `刷新流表` return early for a view
    // that is not shown.
    日期日历.setVisible(calendar);
    日程流式.setVisible(!calendar);
    根据当前打开的是日历还是流表刷新();
}

void 订单页面::流表滚到当日最近() {
    _loop流表.refill(std::ssize(all档期流表), rowNearest(all档期流表, DateTime::today()));
    pinMonth();
}

void 订单页面::pinMonth() {
    const int row = _loop流表.firstRowInView();
    // An empty list has no valid row, so the heading falls back to the current month.
    const bool listed = row >= 0 && row < std::ssize(all档期流表);
    流_年月.setText(listed ? monthHeading(*all档期流表[row]) : DateTime::today().toString("yyyy年MM月"));
}

void 订单页面::执行创建档期() {
    auto& page = openPage<新建订单>();
    page.Add添加返回回调(lifetime(), [this] { 根据当前打开的是日历还是流表刷新(); });
    page.设置日期(days_.selectedDay());
}

void 订单页面::执行搜索档期() {
    openPage<主页搜素页面>(false);
}

} // namespace tavo
