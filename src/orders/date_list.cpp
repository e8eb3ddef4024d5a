/*
 * Puts orders in date order, finds the row nearest to a day, and draws rows under month and day
 * headings. A row's headings depend on the row above it, so the list must be sorted before it is
 * shown.
 */
#include "orders/date_list.h"

#include "orders/order_page.h"

namespace tavo {

List<档期信息> byEventDate(List<档期信息> schedules) {
    std::ranges::stable_sort(schedules, {}, &档期信息::档期办事日期);
    return schedules;
}

int rowNearest(const List<档期信息>& rows, DateTime today) {
    const auto distance = [today](const auto& schedule) {
        const DateTime::Span ahead = schedule->档期办事日期 - today;
        // Past days count double: an order 3 days ago weighs 6 and loses to one 5 days ahead. An
        // empty list gives 0, which is then no valid row.
        return ahead.count() >= 0 ? ahead : -2 * ahead;
    };
    return static_cast<int>(std::ranges::min_element(rows, {}, distance) - rows.begin());
}

QString monthHeading(const 档期信息& schedule) {
    return schedule.档期时间未定() ? "档期未定" : schedule.档期办事日期.toString("yyyy年MM月");
}

流式cell::流式cell(const ui::Item& parent, const List<档期信息>* rows)
    : Cell(parent, "主页订单/流式cell"), rows_(*rows) {
    face_.进入档期详情.onClick([this] {
        if (row() >= 0)
            openFromCard(rows_.at(row()), [] { UIManager::Sl实例->订单页面->刷新流表(); });
    });
}

void 流式cell::ScrollCellIndex(int row) {
    const auto& schedule = rows_.at(row);
    const DateTime date = schedule->档期办事日期;
    // The first row has none above it, and the far date makes it open its month and day. For May
    // 3, May 3 and May 7, the second row shows no heading and the third only its day.
    const DateTime before = row > 0 ? rows_[row - 1]->档期办事日期 : DateTime::max();
    const bool undated = schedule->档期时间未定();
    const bool opensMonth = undated || before.firstOfMonth() != date.firstOfMonth();
    const bool opensDay = !undated && before.date() != date.date();

    root().setName(date.toString("G"));
    root().set("headed", opensMonth);
    顶部年月.setText(opensMonth ? monthHeading(*schedule) : "");
    日QI.setText(opensDay ? QString::number(date.day()) : "");
    星期.setText(opensDay ? ToChinese星期几(date).replace("星期", "周") : "");
    face_.处理档期信息(schedule);
}

} // namespace tavo
