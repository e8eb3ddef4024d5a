// Shows the user's account and rights, and changes their nickname within the enterprise.
#pragma once

#include "shell/page.h"

namespace tavo {

class 个人信息修改页面 : public UiBase {
public:
    个人信息修改页面();

private:
    bool 检查不需要保存() const { return 企业内昵称.text() == startingNickname_; }
    void 保存func();

    ui::Button 保存 = child("保存");
    ui::Label 企业权限 = child("企业权限");
    ui::Label 素材管理权 = child("素材管理权");
    ui::Label 账号 = child("账号");
    ui::Field 企业内昵称 = child("企业内昵称");
    QString startingNickname_;
};

} // namespace tavo
