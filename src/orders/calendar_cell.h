// One day, month or year of a calendar's grid.
#pragma once

#include "platform/date_time.h"
#include "toolkit/controls.h"
#include "toolkit/day_face.h"

#include <QColor>

namespace tavo {

enum class E_DisplayType { Standard, Chinese };

/// What a day's cell shows.
struct DayLook {
    DateTime date;
    QString title;
    QString subtitle;
    QColor ink;
    bool today = false;
    /// The codes of the day's schedules.
    QStringList schedules;
};

/// Stands behind a `CalendarCell`. It may move from one calendar to another, with what it shows.
class DMY {
public:
    /// Listens to the cell's taps for as long as the cell lives; `onTap` says whom they reach.
    explicit DMY(const ui::Item& cell);

    /// The codes of the day's schedules.
    QStringList 当日档期;

    int Get当日档期数() const { return static_cast<int>(当日档期.size()); }

    DateTime date() const { return date_; }
    const ui::Button& button() const { return cell_; }
    /// Replaces what a tap runs; an empty action ignores taps.
    void onTap(Action tapped) { *tapped_ = std::move(tapped); }

    /// What the cell is to show of the day at the grid's place.
    static ui::DayFace faceOf(int place, const DayLook& look);

    /// Shows the day with its face (`faceOf`). Only what the cell does not show yet is set, since each text set is
    /// laid out anew.
    void SetDay(const DayLook& look, const ui::DayFace& face);
    /// How many of the day's texts this cell shows already.
    int likeness(const DayLook& look) const;
    void SetMonth(DateTime dateTime, E_DisplayType displayType);
    void SetYear(DateTime dateTime);
    void setSelected(bool selected);

    /// What stands under a day's number: its festival, its solar term or else its lunar day.
    static QString Get农历(DateTime date);

private:
    static QString 农历Of(QDate day);

    ui::Button cell_;
    std::shared_ptr<Action> tapped_ = std::make_shared<Action>();
    DateTime date_;
    /// What the cell shows, once it has shown a day.
    std::optional<DayLook> shown_;
    bool selected_ = false;
};

} // namespace tavo
