// The sheet that picks a year and a month: `ui::create<年月选择器>(month).确认回调.listen(lifetime(), …)`.
#pragma once

#include "shell/wheel_picker.h"

namespace tavo {

/// Confirms with today's day of the month, or the last day of a month that is too short for it.
class 年月选择器 : public WheelPicker {
public:
    explicit 年月选择器(DateTime 默认打开时间 = DateTime::today(), DateTime 最小日期 = DateTime::now().addYears(-3),
                        DateTime 最大日期 = DateTime::now().addYears(3));

    static QList<int> GetYearList(DateTime min, DateTime max);

private:
    DateTime picked() const override;

    ui::Wheel mLoopListView年 = child("年");
    ui::Wheel mLoopListView月 = child("月");
    QList<int> YearList;
};

} // namespace tavo
