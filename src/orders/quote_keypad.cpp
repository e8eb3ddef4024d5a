/*
 * Lets a schedule's quote be typed into a label and saves it on confirmation. The label's text is
 * the only copy of the amount, and the record is looked up again by its code when the quote is
 * confirmed.
 */
#include "orders/quote_keypad.h"

#include "data/schedule.h"
#include "orders/schedule_access.h"
#include "platform/number_format.h"

namespace tavo {

底部栏修改报价::底部栏修改报价(const 档期信息& Dq, std::function<void(const QString&)> 回调新报价)
    : Popup("侧边栏/底边栏_修改报价"), code_(Dq.code()), 回调新报价(std::move(回调新报价)) {
    ui::Label(child("记录时间")).setText("记录时间:" + DateTime::now().toString("MM月dd日"));
    金额.setText(QString::number(Dq.报价表.重新计算报价总价()));
    child("键盘数字区").on("typed", [this](const QVariantList& key) { 键盘对数字的影响(key.at(0).toString()); });
    ui::Button(child("键盘回删")).onClick([this] { 删除键(); });
    ui::Button(child("确定")).onClick([this] { 确认修改报价(); });
}

void 底部栏修改报价::键盘对数字的影响(const QString& Z) {
    // The parsed number is written back, so "0" followed by "5" reads 5; text that does not parse
    // leaves the amount unchanged.
    if (const auto total = parseInt(QString(金额.text() + Z)))
        金额.setText(QString::number(*total));
}

void 底部栏修改报价::删除键() {
    金额.setText(金额.text().chopped(金额.text().isEmpty() ? 0 : 1));
}

void 底部栏修改报价::确认修改报价() {
    // A second press after the sheet has closed saves nothing.
    if (!isOpen())
        return;
    close();
    const auto schedule = requireSchedule(code_, ownsSchedule);
    if (!schedule)
        return;
    const int total = parseInt(金额.text()).value_or(0); // Nothing, or the sign that a negative quote has left.
    schedule->报价表.快捷修改总报价(total);
    schedule->saveAndAnnounce();
    if (回调新报价)
        回调新报价(QString::number(total));
}

} // namespace tavo
