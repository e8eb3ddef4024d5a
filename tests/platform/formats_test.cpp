/*
 * Checks how dates and numbers are turned into text and back, including the limits where a value
 * is clamped, rounded or refused. Parsing gives an empty result for unsuitable text, and date
 * arithmetic stops at the ends of its range.
 */
#include "platform/date_time.h"
#include "platform/number_format.h"
#include "support/test.h"

#include <QDateTime>

namespace tavo {
namespace {

TEST(DateTime, FormatsInTheChineseForms) {
    const DateTime time(2024, 5, 1, 9, 5, 0);
    EXPECT_EQ(time.toString(), "2024/5/1 9:05:00");
    EXPECT_EQ(time.toString("D"), "2024年5月1日");
    EXPECT_EQ(time.toString("yy-MM-dd HH:mm "), "24-05-01 09:05 ");
    EXPECT_EQ(DateTime::min().toString(), "0001/1/1 0:00:00");
    EXPECT_EQ(DateTime::max().toString(), "9999/12/31 23:59:59");
    EXPECT_EQ(ToChinese星期几(time), "星期三");
    // 1 May 2024 is a Wednesday, so four days later is a Sunday.
    EXPECT_EQ(ToChinese星期几(time.addDays(4)), "星期日");
}

TEST(DateTime, ParsesWholeDatesOnly) {
    for (const QString text :
         {"2024/5/1 9:05:00", "05/01/2024 09:05:00", " 2024-05-01T09:05:00.250 ", "2024年5月1日 9:05"})
        EXPECT_EQ(DateTime::parse(text), DateTime(2024, 5, 1, 9, 5)) << text.toStdString();
    // A time with Z is in UTC and is converted to local time, while the texts above are taken as
    // they stand.
    EXPECT_EQ(DateTime::parse(u"2024-05-01T09:05:00Z"), DateTime::from(QDateTime({2024, 5, 1}, {9, 5}, Qt::UTC)));
    // The text form has no fraction of a second, so the maximum is cut to whole seconds before the
    // round trip.
    for (const DateTime time : {DateTime::min(), DateTime::max().wholeSeconds(), DateTime(2024, 2, 29, 23, 59, 59)})
        EXPECT_EQ(DateTime::parse(time.toString()), time) << time.toString().toStdString();
    for (const QString text :
         {"", "2024", "1.5", "1.2.3", "2023/2/29", "2024/5/1 24:00", "2024/5/1 布置", "99999999999/1/1"})
        EXPECT_FALSE(DateTime::parse(text)) << text.toStdString();
}

TEST(DateTime, ArithmeticKeepsToTheCalendarAndItsRange) {
    // February 2024 has no 31st, so the day falls back to the 29th while the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).addMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 31).addMonths(-2), DateTime(2023, 11, 30));
    // Counts changes of date, not spans of 24 hours: these times are 26 hours apart, yet 28
    // February to 1 March is 2 days in a leap year.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).daysTo(DateTime(2024, 3, 1, 1)), 2);
    EXPECT_EQ(DateTime::max().addDays(1), DateTime::max());
    EXPECT_EQ(DateTime::max().addMonths(1), DateTime::max());
    EXPECT_EQ(DateTime::min().addDays(-7), DateTime::min());
}

TEST(DateTime, NowIsLocalTimeUnlessTheClockIsHeld) {
    // In POSIX notation the sign is reversed: CST-8 is eight hours ahead of UTC. The C library
    // takes up the change with tzset().
    qputenv("TZ", "CST-8");
    tzset();
    setWallClock(DateTime(2024, 5, 1, 9));
    EXPECT_EQ(DateTime::today(), DateTime(2024, 5, 1));
    // Lets the clock run again, so that now() can be placed between two readings of Qt's clock.
    setWallClock(std::nullopt);
    const DateTime before = DateTime::from(QDateTime::currentDateTime());
    const DateTime now = DateTime::now();
    EXPECT_LE(before, now);
    // Cut to whole seconds, so that a finer fraction in now cannot exceed the later reading.
    EXPECT_LE(now.wholeSeconds(), DateTime::from(QDateTime::currentDateTime()));
}

TEST(NumberFormat, RoundsHalvesAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it, yet 1.01 is expected, so rounding has to
    // follow the decimal form. A negative value that rounds to zero loses its sign. The general
    // form writes 1e14 out in full and changes to an exponent at fifteen zeros or below 0.0001.
    const std::pair<QString, const char*> cases[] = {
        {formatGrouped(1234.5), "1,234.50"},  {formatGrouped(-999999.995), "-1,000,000.00"},
        {formatGrouped(-0.004), "0.00"},      {formatFixed(1.005), "1.01"},
        {formatFixed(0.005), "0.01"},         {formatFixed(0.0005), "0.00"},
        {formatFixed(12.5, 0), "13"},         {formatFixed(0, 0), "0"},
        {formatGeneral(1500), "1500"},        {formatGeneral(-99.5), "-99.5"},
        {formatGeneral(0.0001), "0.0001"},    {formatGeneral(0.00001), "1E-05"},
        {formatGeneral(1.25e15), "1.25E+15"}, {formatGeneral(1e14), "100000000000000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(NumberFormat, ParsesWholeTextsOnly) {
    EXPECT_EQ(parseInt(u" +12 "), 12);
    EXPECT_EQ(parseDouble(u"1,234.5"), 1234.5);
    EXPECT_EQ(parseDouble(u"5."), 5);
    // The last text is one more than the largest 32-bit int.
    for (const QString text : {"", "1.0", "1/", "+-1", "2147483648"})
        EXPECT_FALSE(parseInt(text)) << text.toStdString();
    for (const QString text : {"", ".", "nan", "inf", "1元"})
        EXPECT_FALSE(parseDouble(text)) << text.toStdString();
}

} // namespace
} // namespace tavo
