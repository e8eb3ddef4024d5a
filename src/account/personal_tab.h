// The tab "我的": who the user is, what has been sold, and the way to settings, plans and the mini program.
#pragma once

#include "shell/page.h"

namespace tavo {

class 我的页面 : public ui::Component {
public:
    我的页面();

    void redraw();

private:
    void onShow() override { redraw(); }
    void showSums();
    void 设置背景图();
    Task<> 分享小程序();

    ui::Label 昵称 = child("昵称");
    ui::Label 第一个昵称字 = child("第一个昵称字");
    ui::Label 职位详情 = child("职位详情");
    ui::Item 背景图 = child("背景图");
    ui::Scroll Content = child("Content");
    ui::Label Main标题 = child("Main标题");
    ui::Label 月份显示 = child("月份显示");
    ui::Toggle 年月切换 = child("年月切换");
    ui::Label 签单金额 = child("签单金额");
    ui::Label 意向金额 = child("意向金额");
    ui::Label 收入金额 = child("收入金额");
    ui::Item 收入 = child("收入");
};

} // namespace tavo
