// Deletes the account, after a notice that must be read to its end, an SMS code and a last question.
#pragma once

#include "account/identity_check.h"
#include "shell/page.h"

namespace tavo {

class 注销账号 : public UiBase {
public:
    注销账号();

private:
    Task<> func提交注销();

    ui::Item 流程1 = child("流程1");
    ui::Item 流程2 = child("流程2");
    ui::Button 阅读完成 = child("阅读完成");
    ui::Scroll 滚动阅读 = child("滚动阅读");
    ui::Button 提交注销 = child("提交注销");
    ui::Button 获取验证码 = child("获取验证码");
    ui::Label 已发 = child("已发");
    ui::Item 加载中 = child("加载中");
    IdentityCheck check_{获取验证码, child("输入的验证码"), 提交注销};
};

} // namespace tavo
