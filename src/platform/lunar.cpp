/*
 * Turns a date into its place in the lunar calendar, and that into Chinese text. The table is read
 * once into a map from the first day of a lunar year to its month lengths; lunarDate finds the
 * year there and counts through the months, and the text functions build on its result. After that
 * first read the map stays unchanged, so threads share it without a lock.
 */
#include "platform/lunar.h"

#include "platform/files.h"
#include "platform/worker.h"

#include <QStringList>

#include <map>
#include <vector>

namespace tavo {

namespace {

struct LunarYear {
    int number = 0;
    int leapMonth = 0;          ///< The month that is repeated; 0 for none.
    std::vector<int> monthDays; ///< In order, the leap month included.
};

std::map<QDate, LunarYear> readYearsByFirstDay() {
    std::map<QDate, LunarYear> years;
    for (const QString& line : QString::fromUtf8(readFile(":/assets/lunar-years.tsv")).split('\n')) {
        // Passes over headings and blank lines. A row has four cells: year, first day, leap month,
        // and the month lengths separated by commas.
        if (line.isEmpty() || !line.front().isDigit())
            continue;
        const QStringList cells = line.split('\t');
        LunarYear& year = years[QDate::fromString(cells[1], Qt::ISODate)];
        year.number = cells[0].toInt();
        year.leapMonth = cells[2].toInt();
        for (const QString& days : cells[3].split(','))
            year.monthDays.push_back(days.toInt());
    }
    return years;
}

/// Read once, by whichever thread asks first; any other waits for it.
const std::map<QDate, LunarYear>& yearsByFirstDay() {
    static const auto years = readYearsByFirstDay();
    return years;
}

} // namespace

void warmUpLunarCalendar() {
    appLifetime().start(onWorker([] { yearsByFirstDay(); }));
}

std::optional<LunarDate> lunarDate(QDate date) {
    const auto& years = yearsByFirstDay();
    // The first year that begins after the date, so the date is looked for in the one before it.
    const auto next = years.upper_bound(date);
    if (next == years.begin())
        return std::nullopt;

    const auto& [firstDay, year] = *std::prev(next);
    qint64 day = firstDay.daysTo(date) + 1;
    int position = 1;
    for (const int days : year.monthDays) {
        if (day <= days) {
            // With leap month 4, positions 1 to 4 are months 1 to 4, position 5 is the leap 4, and
            // position 6 is month 5.
            const bool fromLeapMonthOn = year.leapMonth != 0 && position > year.leapMonth;
            return LunarDate{.year = year.number,
                             .month = fromLeapMonthOn ? position - 1 : position,
                             .day = int(day),
                             .leap = fromLeapMonthOn && position == year.leapMonth + 1,
                             .lastOfYear = position == std::ssize(year.monthDays) && day == days};
        }
        day -= days;
        ++position;
    }
    return std::nullopt;
}

QString CalendarData::Get农历月(QDate date) {
    static const QStringList names{"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
    const auto lunar = lunarDate(date);
    if (!lunar)
        return "";
    return (lunar->leap ? "闰" : "") + names[lunar->month - 1];
}

QString CalendarData::GetDay(QDate date) {
    const auto lunar = lunarDate(date);
    if (!lunar)
        return "";
    if (lunar->day == 20)
        return "二十";
    if (lunar->day == 30)
        return "三十";
    // Day 15 gives 14, hence 十 and 五. Days 20 and 30 are taken out above, as they would come out
    // as 十十 and 廿十.
    const int before = lunar->day - 1;
    return QString(QStringView(u"初十廿三")[before / 10]) + QStringView(u"一二三四五六七八九十")[before % 10];
}

QString CalendarData::get农历月日(QDate date) {
    return lunarDate(date) ? Get农历月(date) + "月" + GetDay(date) : "";
}

} // namespace tavo
