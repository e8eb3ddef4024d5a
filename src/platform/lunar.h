// The Chinese lunisolar calendar for the lunar years 1901 to 2100, and the names of its months and days.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tavo {

struct LunarDate {
    int year = 0;
    int month = 0; ///< 1 to 12. A leap month has the number of the month that it repeats.
    int day = 0;
    bool leap = false;
    bool lastOfYear = false;
};

/// Reads the calendar's table on a worker, so that the first date shown does not wait for it. Call it at start-up.
void warmUpLunarCalendar();

/// Callable from any thread. Nothing outside the calendar's range.
std::optional<LunarDate> lunarDate(QDate date);

/// Each text is "" outside the calendar's range.
namespace CalendarData {

QString Get农历月(QDate date);   ///< "正", "闰四", "腊"
QString GetDay(QDate date);      ///< "初一", "二十", "廿九"
QString get农历月日(QDate date); ///< "闰四月十五"

} // namespace CalendarData

} // namespace tavo
