/*
 * Opens a calendar sheet at a schedule's date and hands the picked day to a callback.
 */
#include "orders/schedule_date_picker.h"

namespace tavo {

档期日期选择::档期日期选择(DateTime date, std::function<void(DateTime)> 回调时间)
    : Popup("侧边栏/底边栏_档期日期选择"), 回调时间(std::move(回调时间)) {
    // The placeholder years at either end open at today's month instead.
    if (date.year() == DateTime::min().year() || date.year() == DateTime::max().year())
        日历.跳转至今日();
    else
        日历.跳转至某月(date);
    ui::Button(child("确认日期")).onClick([this] { pick(日历.Calendar2.m_selectDT); });
    ui::Button(child("设置为未定")).onClick([this] { pick(DateTime::max()); });
}

void 档期日期选择::pick(DateTime date) {
    回调时间(date);
    close();
}

} // namespace tavo
