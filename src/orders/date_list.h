// The list of all orders by their dates: its order, the row at which it opens, and its rows.
#pragma once

#include "orders/order_face.h"
#include "toolkit/cell.h"

namespace tavo {

/// The earliest event first, and those without a date last.
List<档期信息> byEventDate(List<档期信息> schedules);

/// The first of the rows nearest `today`, where the past counts double; 0 without rows.
int rowNearest(const List<档期信息>& rows, DateTime today);

/// "2024年05月", or "档期未定".
QString monthHeading(const 档期信息& schedule);

/// The first row of a month carries its heading, and the first of a day its number and weekday.
class 流式cell : public ui::Cell {
public:
    流式cell(const ui::Item& parent, const List<档期信息>* rows);

private:
    void ScrollCellIndex(int row) override;

    const List<档期信息>& rows_;
    OrderFace face_ = child("进入档期详情");
    ui::Label 顶部年月 = child("顶部年月");
    ui::Label 星期 = child("星期");
    ui::Label 日QI = child("日QI");
};

} // namespace tavo
