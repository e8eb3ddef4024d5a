// The sheet on whose calendar a schedule's date is picked, with the days that are taken marked.
#pragma once

#include "orders/swipe_calendar.h"
#include "shell/popup.h"

namespace tavo {

class 档期日期选择 : public Popup {
public:
    /// Opens at `date`, or at today when that is no real date. `DateTime::max()` is picked for "undetermined".
    档期日期选择(DateTime date, std::function<void(DateTime)> 回调时间);

private:
    void pick(DateTime date);

    滑动日历 日历 = child("日历");
    std::function<void(DateTime)> 回调时间;
};

} // namespace tavo
