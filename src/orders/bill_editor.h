// The page on which a bill entry is recorded or edited, and linked to an order.
#pragma once

#include "data/bill.h"
#include "orders/counting_amount.h"
#include "shell/page.h"

namespace tavo {

/// Opens on a new, unlinked entry. Nothing is stored before it is saved.
class 账单详情 : public UiBase {
public:
    账单详情();

    void 修改流水(const 账单流水& entry);
    void 设置关联档期(const 档期信息& d);
    void 取消关联订单();
    void 完成流水编辑();

    void socket同步信息刷新页面(企业版刷新分类 category) override;

    /// The entries of the linked schedule.
    List<账单流水> Getdqx全部流水() const;

    /// Tells the user that the entry which they meant to edit has been deleted.
    static void reportMissingEntry();

private:
    // Live sync replaces records, so the page keeps their codes. Null without one, and when it has been deleted.
    std::shared_ptr<账单流水> 当前流水() const;
    std::shared_ptr<档期信息> 关联档期() const;

    void 键盘对数字的影响(const QString& Z);
    void 删除键();

    void 设置档期();
    void makeOrderButtons();
    void showRecordTime(DateTime time);
    void 修改金额带动账目收支变化();
    void refreshFigures();

    void openMenu();
    void 打开关联订单页面();
    void 进入档期详情();
    void 查看档期下订单func();
    void 修改报价func();

    ui::Label 记录时间text = child("记录时间text");
    ui::Label 档期_日期 = child("档期_日期");
    ui::Label 档期_人名 = child("档期_人名");
    ui::Item 签单显示效果 = child("签单显示效果");
    ui::Button 档期详情btn = child("档期详情btn");
    ui::Button 更多 = child("更多");
    ui::Button 确认 = child("确定");
    ui::Button 右上角保存 = child("右上角保存");
    ui::Item 订单按钮 = child("订单按钮");
    ui::Button 档期下订单; ///< Null until an order is first linked, like the one beside it.
    ui::Button 修改报价;
    ui::Toggle 收入开关 = child("收入开关");
    ui::Toggle expenseSwitch_ = child("支出开关");
    ui::Label 金额 = child("金额");
    ui::Field 备注 = child("备注");
    CountingAmount 报价表金额 = child("报价表金额");
    CountingAmount 总收入 = child("总收入");
    CountingAmount 总支出 = child("总支出");

    QString entryCode_;
    QString scheduleCode_;
};

} // namespace tavo
