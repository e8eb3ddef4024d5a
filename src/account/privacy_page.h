// Leads to the legal texts, and lets the user withdraw consent or delete the account.
#pragma once

#include "shell/page.h"

namespace tavo {

class 隐私页面 : public UiBase {
public:
    隐私页面();

private:
    static void 撤回授权func();

    ui::Button 用户协议btn = child("用户协议btn");
    ui::Button 第三方SDKbtn = child("第三方SDKbtn");
    ui::Button 投诉与建议btn = child("投诉与建议btn");
    ui::Button 撤回授权btn = child("撤回授权btn");
    ui::Button 查看收集信息BTN = child("查看收集信息BTN");
    ui::Button 注销账号btn = child("注销账号btn");
};

} // namespace tavo
