// Asks for an SMS code, once a run, before a device may be removed from the account.
#pragma once

#include "account/identity_check.h"
#include "shell/popup.h"

namespace tavo {

class 短信解锁验证 : public Popup {
public:
    短信解锁验证();

private:
    void 认证();

    ui::Button 确定 = child("确定");
    ui::Button 取消 = child("取消");
    ui::Button 发送验证码 = child("发送验证码");
    ui::Label 发送成功文字 = child("发送成功文字");
    IdentityCheck check_{发送验证码, child("验证码输入框"), 确定};
};

} // namespace tavo
