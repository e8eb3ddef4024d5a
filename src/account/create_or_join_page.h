// Where an account without a usable enterprise lands. It may apply to one, get rid of its old one, or log out.
#pragma once

#include "shell/page.h"

namespace tavo {

class 创建或加入企业页面 : public UiBase {
public:
    创建或加入企业页面();

private:
    void onBackKey() override {}

    Task<> resumeApplication();
    void showMembership();

    static void 我是设计师();
    void 退出登录();
    Task<> dissolve();
    void leave();

    ui::Button 解散企业 = child("解散企业");
    ui::Button 退出企业 = child("退出企业");
    ui::Button 退出登录1 = child("退出登录1");
    ui::Button 退出登录2 = child("退出登录2");
};

} // namespace tavo
