// The cell of both bill lists: the month's in the bills tab, and a schedule's in its sheet.
#pragma once

#include "data/bill.h"
#include "toolkit/cell.h"

namespace tavo {

class 账单记录详情;

class 账单流水卡片 : public ui::Cell {
public:
    enum class 卡片类型 { 主账单卡片, 档期卡片 };

    /// Without a sheet it is a card of the bills tab.
    explicit 账单流水卡片(const ui::Item& parent, 账单记录详情* sheet = nullptr);

    void 聚焦闪烁();

private:
    void ScrollCellIndex(int row) override;

    void open();
    void 主账单卡片btn进入(const 账单流水& entry);
    void 档期替换卡片(const 账单流水& entry);
    void askToDelete();

    账单记录详情* ZD;
    const 卡片类型 流水卡片类型 = ZD ? 卡片类型::档期卡片 : 卡片类型::主账单卡片;

    ui::Button 进入流水详情 = root();
    ui::Button 删除 = child("删除");
    ui::Label 日期标题 = child("日期标题");
    ui::Label 内容 = child("内容");
    ui::Label 归属人 = child("归属人");
    ui::Label 金额 = child("金额");
    ui::Label 档期人名 = child("档期人名");
    ui::Item 定位效果 = child("定位效果");
    QString code_;
};

} // namespace tavo
