// Registers an account, or resets the password of one, with an SMS code.
#pragma once

#include "account/sms_code_button.h"
#include "link/agreement_type.h"
#include "shell/page.h"

namespace tavo {

class 注册与重置页面 : public UiBase {
public:
    enum class Mode { Register, Reset };

    explicit 注册与重置页面(Mode mode);

    /// The server's answer to the registration or the reset.
    void 结果回调(bool 成功, const QString& 消息);

private:
    /// A field, the label under it, and what that label says of a text: nothing when it is valid.
    struct Check {
        ui::Field field;
        ui::Label hint;
        std::function<QString(const QString&)> complaint;

        bool run() const;
    };

    bool Get注册() const { return mode_ == Mode::Register; }

    void 统一配置();
    bool 统一检查();
    void 左右抖动动画(const ui::Item& T);

    Task<> 发送验证码();
    void 注册func();
    void 重置密码Func();
    void submit(AgreementType kind, const QStringList& fields);

    Mode mode_;
    ui::Toggle 协议开关 = child("协议开关");
    ui::Button 确定BTN = child("确定BTN");
    SmsCodeButton 获取验证码 = child("获取验证码");
    ui::Field 电话 = child("电话");
    ui::Field 验证码 = child("验证码");
    ui::Field 密码1 = child("密码1");
    ui::Field 密码2 = child("密码2");
    ui::Field 公司名称 = child("公司名称");
    ui::Item 无进度加载 = child("无进度加载");
    std::vector<Check> checks_; ///< From the top down, so the phone's is the first.
};

} // namespace tavo
