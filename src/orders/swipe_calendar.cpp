/*
 * Shows a month that can be swiped sideways, with `Calendar2` as the main calendar and `Calendar1`
 * and `Calendar3` as the earlier and later neighbours. `drag` moves their common parent and
 * prepares the neighbour coming into view, `release` stores the direction in `turn_` and starts
 * the slide, and `finishSlide` completes the turn. That last step runs at the end of the
 * animation, or earlier when a new drag begins.
 */
#include "orders/swipe_calendar.h"

#include "data/game_manager.h"
#include "orders/calendar_data.h"
#include "orders/year_month_picker.h"
#include "shell/safe_area.h"

namespace tavo {
namespace {

constexpr double swipeAngle = 20;       ///< Degrees from the horizontal.
constexpr double turnOffset = 0.85 / 2; ///< Of the calendar's width.
constexpr double 触发速度 = 2800;       ///< Pixels a second.
constexpr Duration slideTime = 250ms;

using CodesByDay = std::map<DateTime, QStringList>;

CodesByDay schedulesOfGrid(DateTime firstDay) {
    const DateTime end = firstDay.addDays(CalendarData::gridDays);
    CodesByDay codes;
    for (const auto& schedule : saveInfo().总档期) {
        // The end is exclusive, and an undetermined date, stored as `DateTime::max()`, falls
        // outside the grid.
        if (schedule->档期办事日期 >= firstDay && schedule->档期办事日期 < end)
            codes[schedule->档期办事日期.date()] << schedule->code();
    }
    return codes;
}

bool isHorizontal(const ui::Pan& pan) {
    // Both directions count: pans at 15 or 170 degrees are taken, one at 45 is not.
    return pan.angle() <= swipeAngle || pan.angle() >= 180 - swipeAngle;
}

} // namespace

滑动日历::滑动日历(const ui::Item& root)
    : Calendar2(root.child("Calendar2"), true, root.child("标题时间")),
      滑动日期父对象(root.child("滑动日期父对象")),
      Calendar1(root.child("Calendar1"), false),
      Calendar3(root.child("Calendar3"), false),
      拖动手势(root.child("Container"), {.wantsPan = isHorizontal,
                                         .pan = [this](const ui::Pan& pan) { drag(pan); },
                                         .panEnd = [this](const ui::Pan& pan) { release(pan); }}) {
    for (Calendar* calendar : {&Calendar1, &Calendar2, &Calendar3})
        初始化日历对档期的显示(*calendar);
    ui::Button(root.child("打开年月选择")).onClick([this] { pickMonth(); });
    ui::Button(root.child("跳转至今日")).onClick([this] { 跳转至今日(); });
    ui::Button(root.child("上个月")).onClick([this] { Calendar2.OnLastButtonClick(); });
    ui::Button(root.child("下个月")).onClick([this] { Calendar2.OnNextButtonClick(); });
}

/// One pass over the schedules serves all the days of a redraw.
void 滑动日历::初始化日历对档期的显示(Calendar& calendar) {
    const Lifetime& owner = 滑动日期父对象.lifetime();
    const auto codes = std::make_shared<CodesByDay>();
    // The map must be filled before the days ask for their codes; the two listeners share it
    // through the pointer. A day without schedules leaves its list untouched.
    calendar.redrawing.listen(owner, [codes](DateTime firstDay) { *codes = schedulesOfGrid(firstDay); });
    calendar.m_RefreshDaysEvent.listen(owner, [codes](QStringList& schedules, DateTime day) {
        if (const auto found = codes->find(day); found != codes->end())
            schedules = found->second;
    });
}

void 滑动日历::跳转至某月(DateTime N, bool day跟随) {
    // The selected day is carried over but cut to the month's length: from the 31st, a jump to a
    // 30-day month lands on the 30th.
    if (day跟随)
        N = {N.year(), N.month(), std::min(Calendar2.m_selectDT.day(), DateTime::daysInMonth(N.year(), N.month()))};
    // A slide still under way is dropped, so that it cannot turn the month again after the jump.
    turn_ = 0;
    滑动日期父对象.stopAnimation("x");
    滑动日期父对象.set("x", 0);
    Calendar2.JumpDay(N);
}

void 滑动日历::pickMonth() {
    auto& picker = ui::create<年月选择器>(Calendar2.m_selectDT);
    picker.确认回调.listen(滑动日期父对象.lifetime(), [this](DateTime month) { 跳转至某月(month, true); });
}

void 滑动日历::drag(const ui::Pan& pan) {
    // The first step of a drag completes any slide still running, then forgets the neighbour,
    // whose month may no longer fit.
    if (!std::exchange(触发手势, true)) {
        finishSlide();
        uncovered_ = nullptr;
    }
    const double width = 滑动日期父对象.width();
    const double x = std::clamp(滑动日期父对象.geometry().x() + pan.step.x(), -width, width);
    Calendar& neighbour = x > 0 ? Calendar1 : Calendar3;
    // The neighbour is redrawn only when the drag changes sides, not at each step. At x = 30
    // `Calendar1` gets the previous month; at x = -30 `Calendar3` gets the next.
    if (std::exchange(uncovered_, &neighbour) != &neighbour)
        neighbour.JumpDay(Calendar2.m_selectDT.addMonths(x > 0 ? -1 : 1));
    滑动日期父对象.set("x", x);
}

void 滑动日历::release(const ui::Pan& pan) {
    触发手势 = false;
    const double x = 滑动日期父对象.geometry().x();
    // On a width of 1000 an offset of 425 is enough, and a fast flick turns the month from less.
    const bool turns =
        std::abs(x) >= turnOffset * 滑动日期父对象.width() || 安全边距适配::toPixels(pan.speed()) > 触发速度;
    // At x = -500 this gives 1, so the parent slides on to minus one stride and the month goes
    // forward; 0 slides it back to the start.
    turn_ = turns ? (x < 0) - (x > 0) : 0;
    滑动日期父对象.animate("x", -turn_ * 滑动日期父对象.get("stride").toDouble(), slideTime, [this] { finishSlide(); });
}

void 滑动日历::finishSlide() {
    滑动日期父对象.stopAnimation("x");
    if (turn_ > 0)
        滑动左_月份加();
    else if (turn_ < 0)
        滑动右_月份减();
}

} // namespace tavo
