/*
 * Turns a day's data into what its cell displays, and passes the cell's taps to whichever calendar
 * holds it. A look becomes a face in faceOf, SetDay writes the face and remembers the look, and
 * likeness measures later looks against that memory. Month and year cells set only a title and the
 * date that a tap reports.
 */
#include "orders/calendar_cell.h"

#include "data/config.h"
#include "orders/calendar_data.h"

namespace tavo {

DMY::DMY(const ui::Item& cell) : cell_(cell) {
    // Owned by no component, so that the connection stays when the cell moves to another calendar.
    ui::Button(ui::Item(cell.quickItem(), nullptr)).onClick([tapped = tapped_] {
        // Copied before it runs, because the action may close the calendar, whose destructor
        // replaces the stored one.
        if (const Action action = *tapped)
            action();
    });
}

ui::DayFace DMY::faceOf(int place, const DayLook& look) {
    const auto orders = static_cast<int>(look.schedules.size());
    return {.place = place,
            .title = look.title,
            .subtitle = look.subtitle,
            .ink = look.ink,
            .today = look.today,
            .orders = orders,
            .ordersText = orders > 0 ? QString::number(orders) : QString(),
            .badgeColor = Config::档期日程颜色(orders)};
}

void DMY::SetDay(const DayLook& look, const ui::DayFace& face) {
    // Compared before date_ is overwritten below. A cell that has shown no day is named in any
    // case.
    if (!shown_ || date_ != look.date)
        cell_.setName(look.date.toString("yyyy-MM-dd"));
    ui::showDay(cell_.quickItem(), face);
    date_ = look.date;
    当日档期 = look.schedules;
    shown_ = look;
}

// From 0 to 3. Schedules count by number, not by code, as only their number is drawn: the same
// title and two schedules each, under different subtitles, give 2.
int DMY::likeness(const DayLook& look) const {
    if (!shown_)
        return 0;
    return (shown_->title == look.title) + (shown_->subtitle == look.subtitle) +
           (shown_->schedules.size() == look.schedules.size());
}

void DMY::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected)
        cell_.set("selected", selected);
}

void DMY::SetMonth(DateTime dateTime, E_DisplayType displayType) {
    static constexpr std::array chinese{"一月", "二月", "三月", "四月", "五月",   "六月",
                                        "七月", "八月", "九月", "十月", "十一月", "十二月"};
    static constexpr std::array standard{"Jan.", "Feb.", "Mar.",  "Apr.", "May.", "Jun.",
                                         "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
    date_ = dateTime;
    cell_.set("title", QString((displayType == E_DisplayType::Chinese ? chinese : standard)[date_.month() - 1]));
}

void DMY::SetYear(DateTime dateTime) {
    date_ = dateTime;
    cell_.set("title", QString::number(date_.year()));
}

QString DMY::Get农历(DateTime date) {
    const DateTime::Fields fields = date.fields();
    return 农历Of(QDate(fields.year, fields.month, fields.day));
}

QString DMY::农历Of(QDate day) {
    using namespace CalendarData;
    // The first text found wins, so the order is the precedence: 2020-10-01 was both 中秋节 and 国庆节,
    // and shows 中秋节.
    for (const auto textOf : {GetChinaHoliday, GetHoliday, GetSolarTerm}) {
        if (QString text = textOf(day); !text.isEmpty())
            return text;
    }
    return GetDay(day);
}

} // namespace tavo
