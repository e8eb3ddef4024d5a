/*
 * Shows one selected date as 42 days, twelve months or twelve years, and turns taps into a new
 * selection, a finer view and events. A redraw of the days first works out the look of the whole
 * grid, then matches cells to looks, and only then writes to the cells, so that few texts change.
 * Day cells outlive their calendar: the destructor leaves them in a store shared by all calendars,
 * and the first redraw of the next one takes them from there.
 */
#include "orders/calendar.h"

#include "orders/calendar_data.h"
#include "toolkit/window.h"

#include <QQuickItem>

namespace tavo {
namespace {

/// A page with a calendar would otherwise make its 42 days at each opening, which costs more than all the rest of
/// it. Enough for the three months of a swipe calendar wait here, off the screen and showing what they last showed.
constexpr std::size_t keptDays = 3 * CalendarData::gridDays;

/// Those that their window has deleted are dropped.
std::vector<DMY>& waitingDays() {
    static std::vector<DMY> days;
    std::erase_if(days, [](const DMY& day) { return !day.button(); });
    return days;
}

/// Parented to the window's hidden store, so that the grid's end leaves it alive.
DMY makeDay(const ui::Item& parent) {
    const ui::Item cell = parent.add("主页订单/日历日期格");
    cell.quickItem()->setParent(ui::Window::instance().discarded());
    return DMY(cell);
}

} // namespace

Calendar::Calendar(const ui::Item& grid, bool 主, const ui::Label& title)
    : grid_(grid), _timeButtonText(title), selectable_(主) {
    grid_.setEnabled(主);
}

Calendar::~Calendar() {
    // A cell's tap connection lasts as long as its item, and the action holds this calendar, so
    // the action is cleared before the calendar goes.
    for (DMY& cell : _monthYearPool)
        cell.onTap({});
    std::vector<DMY>& waiting = waitingDays();
    for (DMY& cell : _daysPool) {
        QQuickItem* item = cell.button().quickItem();
        if (!item)
            continue;
        cell.onTap({});
        // Leaving the visual parent takes the cell off the screen. Its QObject parent is still the
        // hidden store, so it does not die with the grid.
        item->setParentItem(nullptr);
        // With 100 cells waiting, 26 of these 42 are kept and 16 deleted.
        if (waiting.size() < keptDays)
            waiting.push_back(std::move(cell));
        else
            item->deleteLater();
    }
}

void Calendar::generate(std::vector<DMY>& pool, const QString& area, int count, void (Calendar::*tapped)(DateTime)) {
    const ui::Item parent = grid_.child(area);
    pool.reserve(count);
    for (int index = 0; index < count; ++index) {
        DMY& cell = pool.emplace_back(parent.stamp());
        cell.button().set("place", index);
        // The date is looked up at the tap, so a redraw needs no new action. The pool is held by
        // reference and must be a member of this calendar.
        cell.onTap([=, this, &pool] { (this->*tapped)(pool[index].date()); });
    }
}

void Calendar::generateDays() {
    const ui::Item parent = grid_.child("日期格");
    _daysPool.reserve(CalendarData::gridDays);
    std::vector<DMY>& waiting = waitingDays();
    while (_daysPool.size() < CalendarData::gridDays) {
        if (waiting.empty()) {
            _daysPool.push_back(makeDay(parent));
        } else {
            _daysPool.push_back(std::move(waiting.back()));
            waiting.pop_back();
            _daysPool.back().button().quickItem()->setParentItem(parent.quickItem());
        }
        const std::size_t index = _daysPool.size() - 1;
        // The index is the cell's position in the pool, which is not its place in the grid once
        // cells have moved. It replaces whatever action the cell had.
        _daysPool.back().onTap([this, index] { tapDay(_daysPool[index].date()); });
    }
}

void Calendar::JumpDay(DateTime D, bool 开启toggle) {
    m_selectDT = D.date();
    // The redraw comes before the event, so listeners find the grid already showing the new day.
    Refresh();
    if (开启toggle && selectable_ && CalendarType == E_CalendarType::Day)
        m_onDayClickEvent(m_selectDT);
}

void Calendar::Refresh() {
    RefreshCalendar();
    _timeButtonText.setText(m_selectDT.toString("yyyy年M月"));
}

void Calendar::RefreshCalendar() {
    grid_.set("showsDays", CalendarType == E_CalendarType::Day);
    if (CalendarType == E_CalendarType::Day)
        RefreshDays();
    else
        refreshMonthsOrYears();
}

void Calendar::RefreshDays() {
    if (_daysPool.empty())
        generateDays();
    const auto 当月 = grid_.get("当月").value<QColor>(), 非当月 = grid_.get("非当月").value<QColor>();
    const QString 当日显示文字 = grid_.get("当日显示文字").toString();
    const auto days = CalendarData::Days(m_selectDT);
    const DateTime today = DateTime::today();
    const int month = m_selectDT.month();
    redrawing(days.front());
    // Looks are finished, schedules included, before cells are chosen, because cellsFor compares
    // them.
    std::array<DayLook, CalendarData::gridDays> looks;
    for (int place = 0; place < CalendarData::gridDays; ++place) {
        DayLook& look = looks[place];
        look.date = days[place];
        look.today = look.date == today;
        look.title = look.today && !当日显示文字.isEmpty() ? 当日显示文字 : QString::number(look.date.day());
        look.subtitle = DMY::Get农历(look.date);
        // Comparing the month alone is enough: 42 days never reach the same month of another year.
        look.ink = look.date.month() == month ? 当月 : 非当月;
        m_RefreshDaysEvent(look.schedules, look.date);
    }
    const auto cells = cellsFor(looks);
    std::array<QQuickItem*, CalendarData::gridDays> items{};
    std::array<ui::DayFace, CalendarData::gridDays> faces;
    for (int place = 0; place < CalendarData::gridDays; ++place) {
        items[place] = cells[place]->button().quickItem();
        faces[place] = DMY::faceOf(place, looks[place]);
    }
    ui::handRound(items, faces);
    for (int place = 0; place < CalendarData::gridDays; ++place) {
        cells[place]->SetDay(looks[place], faces[place]);
        // Set on unselected cells too, since a cell may arrive still selected from another
        // calendar. The dates must match exactly, which is why JumpDay cuts off the time of day.
        cells[place]->setSelected(selectable_ && looks[place].date == m_selectDT);
    }
    keepReadingOrder(cells);
}

/// A day that some cell shows already stays in it, and moves with it. Each other day goes to the cell that shares the
/// most of its texts: day numbers, lunar days and counts come back from month to month.
std::array<DMY*, CalendarData::gridDays> Calendar::cellsFor(const std::array<DayLook, CalendarData::gridDays>& looks) {
    const DateTime first = looks.front().date;
    std::array<DMY*, CalendarData::gridDays> cells{};
    std::vector<DMY*> others;
    for (DMY& cell : _daysPool) {
        // The distance from the grid's first day is the cell's new place. Going from May to June
        // 2024, the grid's start moves from April 29 to May 27, so the cell of May 27 goes from
        // place 28 to place 0, and 14 cells keep their days.
        const int place = first.daysTo(cell.date());
        const bool stays = place >= 0 && place < CalendarData::gridDays && looks[place].date == cell.date();
        (stays ? cells[place] : others.emplace_back()) = &cell;
    }
    for (int place = 0; place < CalendarData::gridDays; ++place) {
        if (cells[place])
            continue;
        const DayLook& look = looks[place];
        // Among equals the first is taken, and it is erased below so that no other place gets it.
        const auto best = std::ranges::max_element(others, {}, [&](const DMY* cell) { return cell->likeness(look); });
        cells[place] = *best;
        others.erase(best);
    }
    return cells;
}

/// Screen readers go through the cells in the order of the grid's children.
void Calendar::keepReadingOrder(const std::array<DMY*, CalendarData::gridDays>& cells) {
    for (int place = 1; place < CalendarData::gridDays; ++place) {
        QQuickItem* cell = cells[place]->button().quickItem();
        QQuickItem* before = cells[place - 1]->button().quickItem();
        const QList<QQuickItem*>& order = cell->parentItem()->childItems();
        // Places up to the one before already stand in a row, and inserting directly after them
        // keeps that row whole. Cells in the right order are not touched.
        if (order.indexOf(cell) != order.indexOf(before) + 1)
            cell->stackAfter(before);
    }
}

void Calendar::refreshMonthsOrYears() {
    const bool months = CalendarType == E_CalendarType::Month;
    const auto dates = months ? CalendarData::Months(m_selectDT) : CalendarData::Years(m_selectDT);
    // Months and years share these cells, as both come as twelve dates.
    if (_monthYearPool.empty())
        generate(_monthYearPool, "年月格", dates.size(), &Calendar::tapMonthOrYear);
    for (int index = 0; const DateTime date : dates) {
        DMY& cell = _monthYearPool[index++];
        months ? cell.SetMonth(date, DisplayType) : cell.SetYear(date);
    }
}

const DMY* Calendar::Get_DMY_forTime(DateTime D) const {
    // A linear search, as the pool is not sorted by date. The pointer stays with the cell, which
    // may show another day after the next redraw.
    const auto found = std::ranges::find(_daysPool, D.date(), &DMY::date);
    return found == _daysPool.end() ? nullptr : &*found;
}

void Calendar::step(int direction) {
    // A page of years spans twelve, so pages adjoin: 2024 shows 2019 to 2030, and the next step,
    // 2036, shows 2031 to 2042.
    const int months = CalendarType == E_CalendarType::Day ? 1 : CalendarType == E_CalendarType::Month ? 12 : 12 * 12;
    JumpDay(m_selectDT.addMonths(direction * months), 跳转自动选择);
}

void Calendar::OnTimeButtonClick() {
    CalendarType = CalendarType == E_CalendarType::Day ? E_CalendarType::Month : E_CalendarType::Year;
    Refresh();
}

void Calendar::tapDay(DateTime day) {
    // JumpDay raises m_onDayClickEvent, so for a new day that event comes first; a tap on the
    // selected day raises only the one below.
    if (day != m_selectDT)
        JumpDay(day);
    DMY点击调用无论是否ON(day);
}

void Calendar::tapMonthOrYear(DateTime date) {
    // Read before CalendarType changes, as it also picks the event. Tapping March while in 2024
    // selects 2024-03-01 without raising m_onDayClickEvent.
    const bool month = CalendarType == E_CalendarType::Month;
    m_selectDT = date;
    CalendarType = month ? E_CalendarType::Day : E_CalendarType::Month;
    (month ? m_onMonthClickEvent : m_onYearClickEvent)(date);
    Refresh();
}

} // namespace tavo
