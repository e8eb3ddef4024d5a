/*
 * Keeps a time as the microseconds since 1 January of year 1 and derives everything else from that
 * count. `from` checks the fields and turns them into a count with the chrono calendar, and
 * `fields` goes the opposite way. Shifts by days, months or spans end in `operator+`, which clamps
 * the result, unless `addMonths` has already stopped at a limit. `now` reads the system's clock
 * unless `setWallClock` has stored a time in the two shared atomics.
 */
#include "platform/date_time.h"

#include "platform/error.h"
#include "platform/format.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>

namespace tavo {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
// Counted up to 1 January 10000, so the last moment is one microsecond before that day.
constexpr chrono::days allDays = chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay;
constexpr DateTime::Span lastMoment = allDays - DateTime::Span(1);

std::atomic<bool> clockHeld = false;
std::atomic<DateTime> heldTime;

bool within(int value, int least, int greatest) {
    return value >= least && value <= greatest;
}

std::optional<int> fieldOf(const DateTime::Fields& fields, QChar letter, qsizetype width) {
    switch (letter.unicode()) {
    // "yy" keeps the last two digits: 2005 gives 5, which the padding makes "05".
    case 'y': return width <= 2 ? fields.year % 100 : fields.year;
    case 'M': return fields.month;
    case 'd': return fields.day;
    case 'H': return fields.hour;
    case 'm': return fields.minute;
    case 's': return fields.second;
    default: return std::nullopt;
    }
}

/// A field's digits, padded with zeros to `width`, written in place: a calendar names dozens of days a turn.
void appendPadded(QString& text, int value, qsizetype width) {
    // Ten digits hold any int that is not negative. They come out lowest first and are therefore
    // written backwards. The value 5 at width 2 gives "05"; 2024 at width 1 stays whole.
    std::array<char16_t, 10> digits{};
    qsizetype count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (qsizetype pad = width - count; pad > 0; --pad)
        text += u'0';
    while (count > 0)
        text += QChar(digits[--count]);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto time = from(Fields{year, month, day, hour, minute, second});
    if (!time)
        throw Error(format("无效的时间: {0}/{1}/{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    *this = *time;
}

std::optional<DateTime> DateTime::from(const Fields& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    // The order matters: `daysInMonth` is reached only with a valid year and month.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, daysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime(date - firstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

DateTime DateTime::from(const QDateTime& instant) {
    const QDateTime local = instant.toLocalTime();
    const auto date = from(Fields{local.date().year(), local.date().month(), local.date().day()});
    // The time of day is added separately, because `Fields` has no room for milliseconds. An
    // invalid instant has a date of zeros, which `from` refuses.
    return date ? *date + chrono::milliseconds(local.time().msecsSinceStartOfDay()) : min();
}

DateTime DateTime::now() {
    if (clockHeld)
        return heldTime;
    // Every new record asks for the time, and QDateTime would look the time zone up anew for each.
    const auto instant = chrono::floor<Span>(chrono::system_clock::now());
    const std::time_t seconds = chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local offset from UTC in seconds. At UTC+8 it is 28800, so 01:00 UTC reads
    // as 09:00.
    return min() + (instant - firstDay + chrono::seconds(local.tm_gmtoff));
}

DateTime DateTime::max() {
    return DateTime(lastMoment);
}

int DateTime::daysInMonth(int year, int month) {
    // The calendar knows leap years: February has 29 days in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

DateTime::Fields DateTime::fields() const {
    const chrono::year_month_day date = firstDay + chrono::floor<chrono::days>(sinceMin_);
    const int seconds = static_cast<int>(chrono::floor<chrono::seconds>(timeOfDay()).count());
    // For 9:05:00, 32700 seconds give hour 9, then 545 minutes, of which 5 remain after whole
    // hours.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(firstDay + chrono::floor<chrono::days>(sinceMin_)).c_encoding());
}

DateTime DateTime::date() const {
    return DateTime(chrono::floor<chrono::days>(sinceMin_));
}

DateTime DateTime::firstOfMonth() const {
    return date().addDays(1 - day());
}

DateTime DateTime::wholeSeconds() const {
    return DateTime(chrono::floor<chrono::seconds>(sinceMin_));
}

DateTime DateTime::addDays(int days) const {
    // Clamped while still in days, since a large count would overflow as microseconds. A step of
    // `allDays` reaches either limit from anywhere.
    return *this + std::clamp(chrono::days(days), -allDays, allDays);
}

DateTime DateTime::addMonths(int months) const {
    const Fields start = fields();
    // Months are counted from year 0, in 64 bits so that a large step cannot overflow. December
    // 2024 is 24299; one month more is 24300, which divides into year 2025 and remainder 0,
    // January.
    const qint64 reached = qint64(start.year) * 12 + start.month - 1 + months;
    // January of year 1 is month 12 in this count.
    if (reached < 12)
        return min();
    if (reached >= qint64{10000} * 12)
        return max();
    const int year = static_cast<int>(reached / 12);
    const int month = static_cast<int>(reached % 12) + 1;
    // One month after 31 January 2024 is 29 February. The constructor takes whole seconds, so
    // `timeOfDay` brings back the time with its fraction.
    return DateTime(year, month, std::min(start.day, daysInMonth(year, month))) + timeOfDay();
}

int DateTime::daysTo(DateTime other) const {
    // Both sides are cut to midnight first, so 23:59 to 00:01 of the next day is 1. An earlier
    // date gives a negative count.
    return static_cast<int>((other.date() - date()) / chrono::days(1));
}

DateTime DateTime::operator+(Span span) const {
    // The bounds are the distances to the two limits. Clamping the span before the addition keeps
    // the sum from overflowing.
    return DateTime(sinceMin_ + std::clamp(span, -sinceMin_, lastMoment - sinceMin_));
}

QString DateTime::toString(const QString& pattern) const {
    if (pattern == u"G")
        return toString("yyyy/M/d H:mm:ss");
    if (pattern == u"D")
        return toString("yyyy年M月d日");

    const Fields values = fields();
    QString text;
    text.reserve(pattern.size() + 2);
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype width = 0;
        // A run of one repeated character is one token, and its length is the width: at nine
        // o'clock "HH" gives "09" and "H" gives "9".
        for (; at < pattern.size() && pattern[at] == letter; ++at)
            ++width;
        const auto value = fieldOf(values, letter, width);
        if (value)
            appendPadded(text, *value, width);
        else
            text += QString(width, letter);
    }
    return text;
}

QDateTime DateTime::toQDateTime() const {
    const Fields values = fields();
    // Anything finer than a millisecond is cut off.
    const auto milliseconds = chrono::floor<chrono::milliseconds>(timeOfDay()).count();
    return {QDate(values.year, values.month, values.day),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds))};
}

QString ToChinese星期几(DateTime date) {
    return QString("星期") + QStringView(u"日一二三四五六")[date.dayOfWeek()];
}

void setWallClock(std::optional<DateTime> time) {
    heldTime = time.value_or(DateTime());
    clockHeld = time.has_value();
}

} // namespace tavo
