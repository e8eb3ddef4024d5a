/*
 * Works out the dates of each calendar view and the names of special days. The views are plain
 * date arithmetic around the date given. The names come from two festival tables, one matched by
 * solar and one by lunar date, and from a minute count for the solar terms; an empty text lets the
 * caller try the next source.
 */
#include "orders/calendar_data.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavo::CalendarData {
namespace {

struct Festival {
    int month;
    int day;
    const char* name;
};

constexpr Festival gHoliday[] = {
    {1, 1, "元旦"},    {2, 14, "情人节"},  {3, 8, "妇女节"},   {4, 1, "愚人节"}, {5, 1, "劳动节"},
    {5, 4, "青年节"},  {6, 1, "儿童节"},   {7, 1, "建党节"},   {8, 1, "建军节"}, {9, 10, "教师节"},
    {10, 1, "国庆节"}, {12, 24, "平安夜"}, {12, 25, "圣诞节"},
};

// 除夕 is not listed, since the last lunar month may have 29 or 30 days; GetChinaHoliday finds it by
// lastOfYear.
constexpr Festival nHoliday[] = {
    {1, 1, "春节"}, {1, 15, "元宵节"}, {5, 5, "端午节"}, {8, 15, "中秋节"}, {9, 9, "重阳节"}, {12, 8, "腊八节"},
};

// Two terms a month from January on, in step with JQData: month m has indexes 2(m - 1) and the one
// after.
constexpr std::array JQ{"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
                        "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

/// Minutes after the year's first term.
constexpr std::array JQData{0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                            173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                            353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};

QString festivalOn(std::span<const Festival> festivals, int month, int day) {
    for (const Festival& festival : festivals) {
        if (festival.month == month && festival.day == day)
            return festival.name;
    }
    return "";
}

template <std::size_t count>
std::array<DateTime, count> series(auto dateAt) {
    std::array<DateTime, count> dates;
    for (int index = 0; DateTime & date : dates)
        date = dateAt(index++);
    return dates;
}

} // namespace

std::array<DateTime, gridDays> Days(DateTime month) {
    const DateTime first = month.firstOfMonth();
    // The minus applies before the remainder, giving 0 to -6. For Wednesday, 2024-05-01, -(3 + 6)
    // % 7 is -2, so the grid starts on April 29.
    const DateTime monday = first.addDays(-(first.dayOfWeek() + 6) % 7);
    return series<gridDays>([&](int index) { return monday.addDays(index); });
}

std::array<DateTime, 12> Months(DateTime year) {
    return series<12>([&](int index) { return DateTime(year.year(), index + 1, 1); });
}

std::array<DateTime, 12> Years(DateTime year) {
    return series<12>([&](int index) { return year.addYears(index - 5); });
}

QString GetChinaHoliday(QDate date) {
    const auto lunar = lunarDate(date);
    if (lunar && lunar->lastOfYear)
        return "除夕";
    // A leap month repeats the number of the month before it, and would show its festivals twice.
    return lunar && !lunar->leap ? festivalOn(nHoliday, lunar->month, lunar->day) : "";
}

QString GetHoliday(QDate date) {
    return festivalOn(gHoliday, date.month(), date.day());
}

QString GetSolarTerm(QDate date) {
    constexpr double minutesAYear = 525948.76, minutesADay = 24 * 60;
    // The terms are counted from 1900-01-06 02:05.
    const QDate base(1900, 1, 6);
    const double firstTerm = 2 * 60 + 5 + (date.year() - 1900) * minutesAYear;
    // A month holds its own two terms; far from today's years one of them may drift into the month beside it.
    const int firstOfMonth = 2 * (date.month() - 1);
    const int from = std::max(firstOfMonth - 1, 0), to = std::min<int>(firstOfMonth + 2, JQ.size() - 1);
    const qint64 day = base.daysTo(date);
    for (int term = from; term <= to; ++term) {
        // Whole days since the base, rounded down so that years before 1900 also land on the right
        // day. For 2024 the first term is at minute 65217771, which is day 45290: January 6, 小寒.
        if (static_cast<qint64>(std::floor((firstTerm + JQData[term]) / minutesADay)) == day)
            return JQ[term];
    }
    return "";
}

} // namespace tavo::CalendarData
