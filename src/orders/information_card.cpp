/*
 * A form over a schedule's basic information, used in two ways. Once `初始化` has attached an edit,
 * each change is passed on to it through `change`. Without one the values stay in the fields,
 * `date_` and `time_` until `copyTo` reads them. Text fields are tied to members of the record by
 * `bind`, and that one table serves both filling the form and reading it.
 */
#include "orders/information_card.h"

#include "orders/schedule_date_picker.h"
#include "shell/text_helpers.h"
#include "shell/time_picker.h"

namespace tavo {

信息卡片::信息卡片(const ui::Item& root) : Component(root) {
    设置档期日期(DateTime::today(), "D");
    showTime({2024, 1, 1, 11, 30});
    bind("酒店", &基础信息::酒店);
    bind("联系人1电话", &基础信息::联系人1电话);
    bind("联系人2电话", &基础信息::联系人2电话);
    ui::Button(child("修改档期日期")).onClick([this] { 修改档期日期(); });
    ui::Button(child("修改仪式时间")).onClick([this] { 修改仪式时间(); });
}

// Uses the same two sets of fields as any other card would, and gives them their labels and
// members here.
信息卡片_婚宴::信息卡片_婚宴(const ui::Item& root) : 信息卡片(root) {
    ui::Label(child("联系人1昵称")).setText("新郎:");
    ui::Label(child("联系人2昵称")).setText("新娘:");
    bind("联系人1名字", &基础信息::新郎);
    bind("联系人1地址", &基础信息::新郎地址);
    bind("联系人2名字", &基础信息::新娘);
    bind("联系人2地址", &基础信息::新娘地址);
}

void 信息卡片::bind(const QString& name, QString 基础信息::* member) {
    const ui::Field field = child(name);
    texts_.emplace_back(field, member);
    Vtq_InputField修改调用(field, [this, member](const QString& text) {
        change([&](ScheduleEdit::Fields& fields) { fields.信息表.*member = text; });
    });
}

void 信息卡片::change(const std::function<void(ScheduleEdit::Fields&)>& edit) {
    // A blank form has no edit, so there is nothing to pass on.
    if (Dqxx)
        Dqxx->change(edit);
}

void 信息卡片::初始化(ScheduleEdit& edit) {
    // Filled before the edit is attached, so that a first filling can't be reported back as the
    // user's changes.
    赋值通用信息(edit.fields());
    Dqxx = &edit;
}

void 信息卡片::赋值通用信息(const ScheduleEdit::Fields& fields) {
    for (const auto& [field, member] : texts_)
        field.setText(fields.信息表.*member);
    showTime(fields.仪式时间);
    设置档期日期(fields.档期办事日期);
}

void 信息卡片::copyTo(档期信息& schedule) const {
    schedule.档期办事日期 = date_;
    schedule.仪式时间 = time_;
    for (const auto& [field, member] : texts_)
        schedule.信息表.*member = field.text().isEmpty() ? "" : field.text(); // Stored as empty, never as null.
}

void 信息卡片::设置档期日期(DateTime D, const QString& pattern) {
    // The last representable year stands for an undetermined date. Every date in it becomes
    // exactly `DateTime::max()`, and other dates lose their time of day.
    const bool undetermined = D.year() == DateTime::max().year();
    date_ = undetermined ? DateTime::max() : D.date();
    档期日期.setText(undetermined ? "未定档期" : D.toString(pattern));
}

void 信息卡片::showTime(DateTime time) {
    // Only hour and minute count, so the day is fixed: 18:05 on any day is kept as 18:05 on 1
    // January 2024.
    time_ = {2024, 1, 1, time.hour(), time.minute()};
    仪式时间.setText(time.toString("HH:mm"));
}

void 信息卡片::修改档期日期() {
    // A blank form opens the picker as undetermined, although it shows a date.
    ui::create<档期日期选择>(Dqxx ? date_ : DateTime::max(), guard([this](DateTime picked) {
                                 设置档期日期(picked);
                                 // Passes on `date_` and not `picked`, because the call above has
                                 // normalised it.
                                 change([&](ScheduleEdit::Fields& fields) { fields.档期办事日期 = date_; });
                             }));
}

void 信息卡片::修改仪式时间() {
    设备硬件调用::选择时间(guard([this](DateTime picked) {
                               showTime(picked);
                               change([&](ScheduleEdit::Fields& fields) { fields.仪式时间 = time_; });
                           }),
                           time_);
}

} // namespace tavo
