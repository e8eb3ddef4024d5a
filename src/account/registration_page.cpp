#include "account/registration_page.h"

#include "account/form_checks.h"
#include "account/legal_pages.h"
#include "account/login_page.h"
#include "link/messages.h"

namespace tavo {
namespace {

constexpr int shortestPassword = 5;
constexpr Duration shakeTime = 1s;

QString passwordComplaint(const QString& password) {
    if (password.size() < shortestPassword)
        return "密码至少为5位数";
    return holdsSeparator(password) ? "密码包含不允许的字符" : "";
}

} // namespace

bool 注册与重置页面::Check::run() const {
    hint.setText(complaint(field.text()));
    return hint.text().isEmpty();
}

注册与重置页面::注册与重置页面(Mode mode) : UiBase("注册与重置/注册与重置密码"), mode_(mode) {
    root().set("registering", Get注册());
    获取验证码.onClick([this] { start(发送验证码()); });
    确定BTN.onClick([this] { Get注册() ? 注册func() : 重置密码Func(); });
    ui::Button(child("用户协议")).onClick([] { 根据字符串执行不同的跳转("用户协议"); });
    协议开关.onChanged([this](bool agreed) { 确定BTN.setEnabled(agreed); });
    协议开关.setOn(!Get注册());
    统一配置();
}

void 注册与重置页面::统一配置() {
    const auto add = [this](const ui::Field& field, auto complaint) {
        const Check check{field, child(field.name() + "行/错误提示"), complaint};
        field.onEditingFinished([check] { check.run(); });
        checks_.push_back(check);
    };
    add(电话, [](const QString& text) { return isPhoneNumber(text) ? "" : "请输入正确电话号"; });
    add(验证码, [](const QString& text) { return isSmsCode(text) ? "" : "请输入正确验证码"; });
    add(密码1, passwordComplaint);
    add(密码2, [this](const QString& text) { return text == 密码1.text() ? "" : "2次密码输入不一致"; });
    add(公司名称, [](const QString& text) { return holdsSeparator(text) ? "公司名称包含不允许的字符" : ""; });
}

bool 注册与重置页面::统一检查() {
    bool valid = true;
    for (const Check& check : checks_) {
        if (!check.run() && std::exchange(valid, false))
            左右抖动动画(check.hint);
    }
    return valid;
}

void 注册与重置页面::左右抖动动画(const ui::Item& T) {
    T.set("shake", 1);
    T.animate("shake", 0, shakeTime, {}, ui::Ease::Linear);
}

Task<> 注册与重置页面::发送验证码() {
    if (const Check& phone = checks_.front(); !phone.run())
        co_return 左右抖动动画(phone.hint);
    if (const auto refusal = co_await 获取验证码.request(Get注册() ? "注册" : "重置密码", 电话.text())) {
        验证码.setText("");
        设备硬件调用::inform("验证码错误", *refusal);
    } else {
        验证码.focus();
    }
}

void 注册与重置页面::注册func() {
    if (!统一检查())
        return;
    const QString company = 公司名称.text().isEmpty() ? "Zorvek智能Korun" : 公司名称.text();
    submit(AgreementType::TavO注册, {电话.text(), 密码1.text(), company, 验证码.text()});
}

void 注册与重置页面::重置密码Func() {
    if (!统一检查())
        return;
    submit(AgreementType::TavO重置密码, {电话.text(), 密码1.text(), 验证码.text()});
}

void 注册与重置页面::submit(AgreementType kind, const QStringList& fields) {
    sendRequest(kind, fields, guard([this] {
                    if (无进度加载.shown())
                        设备硬件调用::发送吐司(replyLostText);
                    无进度加载.hide();
                }));
    无进度加载.show();
}

void 注册与重置页面::结果回调(bool 成功, const QString& 消息) {
    // A page that was opened after the request went out holds nothing that the answer is about.
    if (!无进度加载.shown())
        return;
    无进度加载.hide();
    if (!成功) {
        for (const ui::Field& field : {电话, 验证码, 密码1, 密码2})
            field.setText("");
        协议开关.setOn(!Get注册());
        return 设备硬件调用::inform(Get注册() ? "注册失败" : "重置失败", 消息);
    }
    if (!Get注册())
        设备硬件调用::inform("密码已重置", 电话.text() + "的密码已重置");
    else if (登录与注册* login = 登录与注册::instance())
        login->logInAfterRegistering(电话.text(), 密码1.text());
    透明关闭();
}

} // namespace tavo
