// A reading of the wall clock in the years 1 to 9999, without a time zone.
#pragma once

#include <QString>

#include <chrono>
#include <compare>
#include <optional>

class QDateTime;

namespace tavo {

/// Arithmetic stops at `min()` and `max()`. A default value is `min()`.
class DateTime {
public:
    using Span = std::chrono::microseconds;

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    constexpr DateTime() = default;

    /// Throws `Error` when there is no such time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> from(const Fields& fields);

    /// The local time of an instant, such as a file's; `min()` for an invalid one.
    static DateTime from(const QDateTime& instant);

    static DateTime now();
    static DateTime today() { return now().date(); }
    static constexpr DateTime min() { return {}; }
    static DateTime max();
    static int daysInMonth(int year, int month);

    /// Reads a whole date with an optional time: "2024/5/1 9:05:00", "2024-05-01T09:05", "2024年5月1日", and with the
    /// year last "05/01/2024 09:05:00". A time with "Z" or an offset becomes local time.
    static std::optional<DateTime> parse(QStringView text);

    Fields fields() const;
    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }

    /// 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;

    /// The same day at 00:00.
    DateTime date() const;
    DateTime firstOfMonth() const;
    DateTime wholeSeconds() const;
    Span timeOfDay() const { return *this - date(); }

    DateTime addDays(int days) const;

    /// A day that the month reached does not have becomes its last.
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const { return addMonths(years * 12); }

    /// Calendar days from this date to the other; the times of day do not count.
    int daysTo(DateTime other) const;

    /// The zh-CN forms, whatever the host's locale: "G" is 2024/5/1 9:05:00 and "D" is 2024年5月1日. In any other
    /// pattern yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss and s are filled in, and the rest stands as it is.
    QString toString(const QString& pattern = "G") const;
    QDateTime toQDateTime() const;

    DateTime operator+(Span span) const;
    DateTime operator-(Span span) const { return *this + -span; }
    Span operator-(DateTime other) const { return sinceMin_ - other.sinceMin_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(Span sinceMin) : sinceMin_(sinceMin) {}

    Span sinceMin_{};
};

/// "星期日", "星期一" … "星期六".
QString ToChinese星期几(DateTime date);

/// Holds `DateTime::now()` at the given time; without one it follows the system's clock again.
void setWallClock(std::optional<DateTime> time);

} // namespace tavo
