// The page of one schedule: its money, its people and its notes, and the ways to change them.
#pragma once

#include "orders/counting_amount.h"
#include "orders/edit_order_page.h"
#include "shell/page.h"
#include "shell/tabs.h"

namespace tavo {

/// Opened by `openSchedule`, and by nothing else.
class 档期详情主页 : public UiBase {
public:
    档期详情主页(std::shared_ptr<档期信息> D, Action 删除档期的返回回调);

    /// The schedule as it is now; once it is gone, as it was last shown. Never null.
    std::shared_ptr<档期信息> Get档期信息() const;

    void socket同步信息刷新页面(企业版刷新分类 fl) override;

    void 创建_设计效果图();
    static void 创建_报价表();
    static void 创建_接亲流程表();
    static void 创建_仪式流程表();

private:
    void bindEntries();

    void 初始化卡片信息();
    void 刷新报价已收();
    void 设置信息卡片();
    void 设置备注卡片();
    void countQuoteTo(double total);
    void setText(const QString& name, const QString& text) const;

    void recordBill();
    void showBills();
    void redrawAfter(UiBase& billPage);
    void edit(修改订单信息::Card card);
    void 创建_修改报价();
    void 创建_点赞列表();
    static void 拨打电话(const QString& number);

    void 创建更多菜单();
    void 转移订单();
    void transferTo(const tavoname& member, UiBase& picker);
    void 删除订单();
    void deleteSchedule();

    ui::Label 顶部档期标题 = child("页面标题");
    CountingAmount 报价 = child("报价");
    CountingAmount 已收 = child("已收");
    ui::Label 小标签组 = child("小标签组");
    ui::Button 更多3个点 = child("更多3个点");
    ui::Button 记一笔 = child("记一笔");
    ui::Button 修改报价 = child("修改报价");
    ui::Button 信息卡片Btn = child("信息卡片Btn");
    ui::Button 编辑备注 = child("编辑备注");
    Tabs notes_{child("备注标题Content"), child("备注_手势滑动组件")};

    std::shared_ptr<档期信息> Dq;
    Action 删除档期的返回回调;
};

/// Opens the schedule's page. Null, after a dialog, when the schedule is gone or the user may not see into it.
/// When the schedule is deleted there, the page closes itself and then `deleted` runs: a page guards it.
档期详情主页* openSchedule(const std::shared_ptr<档期信息>& schedule, Action deleted = {});

} // namespace tavo
