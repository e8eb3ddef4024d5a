// The calendar of the enterprise's orders: each day counts its schedules, and a swipe turns the month.
#pragma once

#include "orders/calendar.h"
#include "toolkit/gesture.h"

namespace tavo {

/// Stands behind a template's `SwipeCalendar`: `滑动日历 日历 = child("滑动日历");`. It is blank until its first jump.
/// A page that covers it also takes its touches, so it needs no gate of its own.
class 滑动日历 {
public:
    滑动日历(const ui::Item& root);

    /// The month in view, and the only one with a selection.
    Calendar Calendar2;

    /// With `day跟随`, the selected day of the month stays, as far as that month reaches.
    void 跳转至某月(DateTime N, bool day跟随 = false);
    void 跳转至今日() { 跳转至某月(DateTime::today()); }
    void 滑动左_月份加() { 跳转至某月(Calendar2.m_selectDT.addMonths(1)); }
    void 滑动右_月份减() { 跳转至某月(Calendar2.m_selectDT.addMonths(-1)); }

private:
    void 初始化日历对档期的显示(Calendar& calendar);
    void pickMonth();
    void drag(const ui::Pan& pan);
    void release(const ui::Pan& pan);
    void finishSlide();

    ui::Item 滑动日期父对象;
    // The months before and after. They are drawn only when a drag uncovers them.
    Calendar Calendar1;
    Calendar Calendar3;
    ui::Gesture 拖动手势;
    bool 触发手势 = false;
    const Calendar* uncovered_ = nullptr;
    int turn_ = 0; ///< The months by which the slide under way will turn the calendar.
};

} // namespace tavo
