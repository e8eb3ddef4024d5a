/*
 * Pins the lunar calendar by known dates and by walking day by day through the range it covers,
 * from 19 February 1901 to the end of 2100.
 */
#include "platform/lunar.h"
#include "support/test.h"

namespace tavo::test {

TEST(Lunar, NamesMonthsAndDays) {
    const std::pair<QDate, QString> cases[] = {
        {{2027, 2, 6}, "正月初一"},
        {{2027, 2, 5}, "腊月廿九"},
        {{2024, 2, 9}, "腊月三十"},
        {{2020, 5, 22}, "四月三十"},
        {{2020, 6, 6}, "闰四月十五"},
        {{2020, 6, 25}, "五月初五"},
        {{2024, 12, 20}, "十一月二十"},
        {{1901, 2, 19}, "正月初一"},
        {{1901, 2, 18}, ""},
        {{2101, 6, 1}, ""},
        {{1, 1, 1}, ""},
        {{}, ""},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(CalendarData::get农历月日(date), text) << date.toString(Qt::ISODate).toStdString();
}

TEST(Lunar, YearsFollowEachOtherWithoutAGap) {
    for (QDate date(1901, 2, 19); date.year() <= 2100; date = date.addDays(1)) {
        const auto today = lunarDate(date);
        // On 31 December 2100 this asks about 1 January 2101, which must still have an answer
        // although June 2101 has none.
        const auto tomorrow = lunarDate(date.addDays(1));
        ASSERT_TRUE(today && tomorrow);
        ASSERT_EQ(today->lastOfYear, today->year != tomorrow->year);
    }
}

} // namespace tavo::test
