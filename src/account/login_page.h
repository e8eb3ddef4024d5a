// The login form. It lies under the page stack, and is there until a login has succeeded.
#pragma once

#include "shell/page.h"

namespace tavo {

class 登录与注册 : public ui::Component {
public:
    登录与注册();

    /// Null once a login has succeeded.
    static 登录与注册* instance();

    /// The server has greeted: logs in unaided where that is allowed, and opens the form otherwise.
    void 初始化();

    /// Checks the form and sends the login, unless one is under way.
    void 发送登录命令();

    void logInAfterRegistering(const QString& phone, const QString& password);

    /// Lets the user free one of the account's devices.
    void Open设备管理();

    void 强制同意协议() { 同意协议.setOn(true); }
    /// The server has refused the login with this text.
    void Set提示文字(const QString& text);

private:
    void onDestroy() override;

    Task<> prepare();
    void openForm();
    QString formError() const;
    void 重置提示文字() { 提示文字.setText(""); }

    void 不登陆进入软件();
    void 预览模式返回登录();
    bool takeBackKey();

    ui::Field 账号inp = child("账号inp");
    ui::Field 密码inp = child("密码inp");
    ui::Button 忘记密码 = child("忘记密码");
    ui::Button 注册 = child("注册");
    ui::Button 登录 = child("登录");
    ui::Button 暂时不登陆 = child("暂时不登陆");
    ui::Label 提示文字 = child("提示文字");
    ui::Label 版本号TEXT = child("版本号TEXT");
    ui::Toggle 同意协议 = child("同意协议");

    std::vector<ui::Button> previewExits_;
    std::optional<Duration> lastBackPressedTime;
    bool loginUnderWay_ = false; ///< The refusal of a second login would undo the session that the first has begun.
};

} // namespace tavo
