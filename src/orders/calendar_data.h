// The dates that a calendar shows, and the festivals and solar terms that fall on them.
#pragma once

#include "platform/date_time.h"
#include "platform/lunar.h"

#include <array>

namespace tavo::CalendarData {

inline constexpr int gridDays = 42;

/// Six weeks from the Monday on or before the 1st.
std::array<DateTime, gridDays> Days(DateTime month);
std::array<DateTime, 12> Months(DateTime year);
/// The same date from five years before to six years after.
std::array<DateTime, 12> Years(DateTime year);

// Each is "" on a day without one.
QString GetChinaHoliday(QDate date);
QString GetHoliday(QDate date);
QString GetSolarTerm(QDate date);

} // namespace tavo::CalendarData
