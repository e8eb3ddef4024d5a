// The two bottom sheets over bill entries: one entry with its order, and all entries of one order.
#pragma once

#include "data/bill.h"
#include "shell/popup.h"

namespace tavo {

class 账单详情;

/// Asks, deletes the entry if it is still there, and then runs `deleted`.
void askToDeleteBill(const QString& code, Action deleted);

class 流水账单详情 : public Popup {
public:
    /// Takes the place of the entry sheet that is open, if any.
    explicit 流水账单详情(const 账单流水& entry);

    /// Closes the entry sheet that is open, if any.
    static void 关闭();

private:
    void 根据账单加载信息(const 账单流水& entry);
    void showSchedule(const 档期信息* schedule);
    void 打开关闭收起动画(bool open);
    void edit();

    ui::Button 编辑 = child("编辑");
    ui::Button 删除 = child("删除");
    ui::Toggle 收起打开 = child("收起打开");
    ui::Item 详细信息折叠 = child("详细信息折叠");
    ui::Item 菜单 = child("菜单");
    ui::Item 无关联订单 = child("无关联订单");
    ui::Label 仪式日期 = child("仪式日期");
    ui::Label 人名 = child("人名");
    ui::Label 酒店 = child("内容/档期详细内容/酒店t");
    ui::Label 报价 = child("内容/档期详细内容/报价t");
    ui::Label 总收入 = child("内容/档期详细内容/总收入t");
    ui::Label 总支出 = child("内容/档期详细内容/总支出t");
    ui::Label 设计图 = child("内容/档期详细内容/设计图t");
    ui::Label 收入支出 = child("内容/流水信息/收入支出t");
    ui::Label 备注 = child("内容/流水信息/备注t");
    ui::Label 收款时间 = child("内容/流水信息/收款时间t");
    ui::Label 收款人 = child("内容/流水信息/收款人t");
    QString code_;
};

class 账单记录详情 : public Popup {
public:
    /// The entries of one schedule. A tap on one opens a new bill page.
    explicit 账单记录详情(List<账单流水> entries);
    /// Those of the page's schedule. A tap on one loads it into that page.
    explicit 账单记录详情(账单详情& page);

    /// Raised with the bill page that a tap on an entry has opened.
    Event<UiBase&> editorOpened;

    /// When the sheet closes, `callback` gets the entries that are left, if `owner` still lasts.
    void 添加关闭回调(const Lifetime& owner, std::function<void(const List<账单流水>&)> callback);

    std::shared_ptr<账单流水> 给子对象获取账单流水(int row) const { return All流水.at(row); }
    void 替换或者打开账单记录详情(const 账单流水& entry);

    void 刷新(List<账单流水> entries);
    /// Shows the schedule's entries as they are now.
    void reload();

private:
    ui::List 滚动条 = child("滚动条");
    QPointer<账单详情> zd;
    List<账单流水> All流水;
    QString scheduleCode_;
};

} // namespace tavo
