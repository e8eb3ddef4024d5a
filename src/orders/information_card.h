// The card that edits a schedule's date, ceremony time, hotel and people. Saving is left to its page.
#pragma once

#include "orders/schedule_edit.h"
#include "toolkit/component.h"

namespace tavo {

/// Stands behind a template's `InformationCard`. Until `初始化` it is a blank form, dated today.
class 信息卡片 : public ui::Component {
public:
    /// Shows the schedule and passes every change on to it. The edit outlasts the card.
    void 初始化(ScheduleEdit& edit);

    /// Gives a new schedule what the form holds.
    void copyTo(档期信息& schedule) const;

    void 设置档期日期(DateTime D, const QString& pattern = "yyyy年MM月dd日");

protected:
    explicit 信息卡片(const ui::Item& root);

    void bind(const QString& name, QString 基础信息::* member);

private:
    void 赋值通用信息(const ScheduleEdit::Fields& fields);
    void 修改档期日期();
    void 修改仪式时间();
    void showTime(DateTime time);
    void change(const std::function<void(ScheduleEdit::Fields&)>& edit);

    ui::Label 档期日期 = child("档期日期");
    ui::Label 仪式时间 = child("仪式时间");
    std::vector<std::pair<ui::Field, QString 基础信息::*>> texts_;

    ScheduleEdit* Dqxx = nullptr;
    DateTime date_;
    DateTime time_;
};

/// Adds the couple's names and addresses.
class 信息卡片_婚宴 : public 信息卡片 {
public:
    explicit 信息卡片_婚宴(const ui::Item& root);
};

} // namespace tavo
