// The bills tab: one month's entries with their totals.
#pragma once

#include "data/bill.h"
#include "shell/page.h"

namespace tavo {

class 账单目录 : public ui::Component {
public:
    账单目录();

    void 跳转至某月账单(DateTime d);
    void 刷新当前页面回调() { 跳转至某月账单(当前时间.value_or(DateTime::today())); }

    /// Scrolls to the entry's card and makes it blink.
    void 锁定账单位置(const 账单流水& entry);

    static void 创建账单页面();

    const List<账单流水>& Get目标帐单() const { return 目标帐单; }

private:
    void onShow() override { 刷新当前页面回调(); }

    void pickMonth();

    ui::Button 日期筛选btn = child("日期筛选btn");
    ui::Button 创建新账单 = child("创建新账单");
    ui::Label 日期ui显示 = child("日期ui显示");
    ui::Label 收入与支出 = child("收入与支出");
    ui::List 账单列表视图 = child("账单列表视图");

    List<账单流水> 目标帐单;
    std::optional<DateTime> 当前时间; ///< A day of the chosen month, once the tab has been shown.
};

} // namespace tavo
