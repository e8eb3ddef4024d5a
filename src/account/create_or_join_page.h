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

    /// The choice of the old enterprise is made only while the account is recorded in one; its buttons are bound
    /// whenever it is made.
    void bindOldEnterprise();
};

} // namespace tavo
