// The account's settings, and its ways out: logging out and leaving the enterprise.
#pragma once

#include "shell/page.h"

namespace tavo {

class 设置页面 : public UiBase {
public:
    设置页面();

private:
    static void 退出登录func();

    ui::Button 检查更新 = child("检查更新");
    ui::Button 隐私btn = child("隐私btn");
    ui::Button 推送设置 = child("推送设置");
    ui::Button 企业信息设置 = child("企业信息设置");
    ui::Button 企业账号管理 = child("企业账号管理");
    ui::Button 退出登录 = child("退出登录");
    ui::Button 退出企业 = child("退出企业");
};

} // namespace tavo
