// One day, month or year of a calendar's grid.
#pragma once

#include "platform/date_time.h"
#include "toolkit/controls.h"

namespace tavo {

enum class E_DisplayType { Standard, Chinese };

/// Stands behind a `CalendarCell`.
class DMY {
public:
    explicit DMY(const ui::Item& cell) : cell_(cell) {}

    /// The codes of the day's schedules.
    QStringList 当日档期;

    void Add档期(const QString& 档期唯一码);
    void 清空档期日期() { 当日档期.clear(); }
    int Get当日档期数() const { return static_cast<int>(当日档期.size()); }

    DateTime date() const { return date_; }
    const ui::Button& button() const { return cell_; }

    /// Today shows `今日显示`, if there is one, in place of its number.
    void SetDay(DateTime dateTime, DateTime today, const QColor& fontColor, const QString& 今日显示);
    void SetMonth(DateTime dateTime, E_DisplayType displayType);
    void SetYear(DateTime dateTime);
    void setSelected(bool selected) const { cell_.set("selected", selected); }

    /// What stands under a day's number: its festival, its solar term or else its lunar day.
    static QString Get农历(DateTime date);

private:
    static QString 农历Of(QDate day);

    ui::Button cell_;
    DateTime date_;
};

} // namespace tavo
