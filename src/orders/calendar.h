// A month as six weeks of day cells, one of them selected. The same cells serve every month.
#pragma once

#include "orders/calendar_cell.h"
#include "orders/calendar_data.h"
#include "platform/event.h"

namespace tavo {

enum class E_CalendarType { Day, Month, Year };

/// Stands behind a template's `MonthGrid`. It knows nothing of schedules: its listeners fill the cells.
class Calendar {
public:
    /// Only the `主` calendar shows its selection and takes taps. The cells are made by the first redraw, or taken
    /// from a calendar that has closed.
    Calendar(const ui::Item& grid, bool 主, const ui::Label& title = {});
    Calendar(const Calendar&) = delete;
    /// Keeps the day cells for the next calendar.
    ~Calendar();

    /// Raised with the grid's first day, before the days are drawn.
    Event<DateTime> redrawing;
    /// Raised for each day before the days are drawn, to give the codes of its schedules.
    Event<QStringList&, DateTime> m_RefreshDaysEvent;
    /// A day has become the selection.
    Event<DateTime> m_onDayClickEvent;
    /// A day was tapped, be it the selected one.
    Event<DateTime> DMY点击调用无论是否ON;
    Event<DateTime> m_onMonthClickEvent;
    Event<DateTime> m_onYearClickEvent;

    /// The selected day at midnight. Its month is the one shown.
    DateTime m_selectDT = DateTime::today();
    E_CalendarType CalendarType = E_CalendarType::Day;
    E_DisplayType DisplayType = E_DisplayType::Standard;
    /// Whether the today, next and previous buttons report the day that they reach.
    bool 跳转自动选择 = true;

    /// Selects the day and redraws. With `开启toggle` the day is reported, even if it was selected before.
    void JumpDay(DateTime D, bool 开启toggle = true);
    void RefreshCalendar();
    /// The same, and the title.
    void Refresh();

    /// Null for a day outside the grid.
    const DMY* Get_DMY_forTime(DateTime D) const;

    void OnNowDayButton() { JumpDay(DateTime::today(), 跳转自动选择); }
    void OnNextButtonClick() { step(1); }
    void OnLastButtonClick() { step(-1); }
    /// From the days to the months, and from the months to the years.
    void OnTimeButtonClick();

private:
    void generate(std::vector<DMY>& pool, const QString& area, int count, void (Calendar::*tapped)(DateTime));
    void generateDays();
    void RefreshDays();
    std::array<DMY*, CalendarData::gridDays> cellsFor(const std::array<DayLook, CalendarData::gridDays>& looks);
    static void keepReadingOrder(const std::array<DMY*, CalendarData::gridDays>& cells);
    void refreshMonthsOrYears();
    void step(int direction);
    void tapDay(DateTime day);
    void tapMonthOrYear(DateTime date);

    ui::Item grid_;
    ui::Label _timeButtonText;
    bool selectable_;
    std::vector<DMY> _daysPool;
    std::vector<DMY> _monthYearPool;
};

} // namespace tavo
