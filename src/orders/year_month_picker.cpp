/*
 * Fills a wheel of years and a wheel of months, and turns their positions back into a date.
 */
#include "orders/year_month_picker.h"

#include "platform/format.h"

namespace tavo {

年月选择器::年月选择器(DateTime 默认打开时间, DateTime 最小日期, DateTime 最大日期)
    : WheelPicker("侧边栏/底边栏_年月选择"), YearList(GetYearList(最小日期, 最大日期)) {
    const int years = static_cast<int>(YearList.size());
    const int initial = static_cast<int>(YearList.indexOf(默认打开时间.year()));
    // A year outside the list has index -1 and opens on the last year, even if it is too early.
    setUp(mLoopListView年, years, initial < 0 ? years - 1 : initial,
          [this](int index) { return format("{0}年", YearList[index]); });
    setUp(mLoopListView月, 12, 默认打开时间.month() - 1, [](int index) { return format("{0}月", index + 1); });
}

QList<int> 年月选择器::GetYearList(DateTime min, DateTime max) {
    QList<int> years{min.year()};
    while (years.last() < max.year())
        years << years.last() + 1;
    return years;
}

DateTime 年月选择器::picked() const {
    const int year = YearList[mLoopListView年.current()], month = mLoopListView月.current() + 1;
    // On the 31st, picking April gives 30 April.
    return {year, month, std::min(DateTime::today().day(), DateTime::daysInMonth(year, month))};
}

} // namespace tavo
