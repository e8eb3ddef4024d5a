#include "orders/calendar_cell.h"

#include "data/config.h"
#include "orders/calendar_data.h"

namespace tavo {

void DMY::Add档期(const QString& 档期唯一码) {
    if (!当日档期.contains(档期唯一码))
        当日档期 << 档期唯一码;
}

void DMY::SetDay(DateTime dateTime, DateTime today, const QColor& fontColor, const QString& 今日显示) {
    date_ = dateTime;
    const DateTime::Fields fields = date_.fields();
    const QDate day(fields.year, fields.month, fields.day);
    const bool isToday = date_ == today;
    cell_.setName(day.toString(Qt::ISODate));
    cell_.set("title", isToday && !今日显示.isEmpty() ? 今日显示 : QString::number(fields.day));
    cell_.set("subtitle", 农历Of(day));
    cell_.set("today", isToday);
    cell_.set("ink", fontColor);
    cell_.set("orders", Get当日档期数());
    cell_.set("badgeColor", Config::档期日程颜色(Get当日档期数()));
}

void DMY::SetMonth(DateTime dateTime, E_DisplayType displayType) {
    static constexpr std::array chinese{"一月", "二月", "三月", "四月", "五月",   "六月",
                                        "七月", "八月", "九月", "十月", "十一月", "十二月"};
    static constexpr std::array standard{"Jan.", "Feb.", "Mar.",  "Apr.", "May.", "Jun.",
                                         "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
    date_ = dateTime;
    cell_.set("title", QString((displayType == E_DisplayType::Chinese ? chinese : standard)[date_.month() - 1]));
}

void DMY::SetYear(DateTime dateTime) {
    date_ = dateTime;
    cell_.set("title", QString::number(date_.year()));
}

QString DMY::Get农历(DateTime date) {
    const DateTime::Fields fields = date.fields();
    return 农历Of(QDate(fields.year, fields.month, fields.day));
}

QString DMY::农历Of(QDate day) {
    using namespace CalendarData;
    for (const auto textOf : {GetChinaHoliday, GetHoliday, GetSolarTerm}) {
        if (QString text = textOf(day); !text.isEmpty())
            return text;
    }
    return GetDay(day);
}

} // namespace tavo
