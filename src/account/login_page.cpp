#include "account/login_page.h"

#include "data/game_manager.h"
#include "link/messages.h"
#include "platform/native.h"
#include "platform/number_format.h"
#include "platform/preferences.h"
#include "platform/secrets.h"
#include "platform/version.h"

namespace tavo {
namespace {

constexpr double 最大重置登录小时 = 48;

登录与注册* current = nullptr;

Config& config() {
    return GameManager::Sl实例->Cfg;
}

/// The stored password if the user may be logged in with it unasked; null otherwise.
Task<QString> 自动登录判断() {
    const bool recent = DateTime::now() - config().最后访问软件时间 < 最大重置登录小时 * 1h;
    if (!recent || config().本机默认登录的TEL.isEmpty())
        co_return {};
    co_return co_await secrets::read(config().本机默认登录的TEL);
}

} // namespace

登录与注册::登录与注册() : Component(UIManager::Sl实例->loginLayer, "登录与注册") {
    current = this;
    版本号TEXT.setText("V" + appVersion());
    登录.onClick([this] { 发送登录命令(); });
    暂时不登陆.onClick([this] { 不登陆进入软件(); });
    同意协议.onChanged([this](bool agreed) { 登录.setEnabled(agreed); });
    密码inp.on("accepted", [this] { 发送登录命令(); });
    for (const ui::Field& field : {账号inp, 密码inp})
        field.onFocused([this] { 提示文字.setText(""); });
    ui::Window::instance().onBack(lifetime(), ui::BackLevel::Main, [this] { return takeBackKey(); });
}

登录与注册* 登录与注册::instance() {
    return current;
}

void 登录与注册::onDestroy() {
    current = nullptr;
    for (const ui::Button& exit : previewExits_)
        exit.destroy();
    if (!previewExits_.empty())
        screens().home->预览模式专用改为未初始化();
}

void 登录与注册::初始化() {
    start(prepare());
}

Task<> 登录与注册::prepare() {
    账号inp.setText(config().本机默认登录的TEL);
    const QString password = co_await 自动登录判断();
    if (password.isNull())
        co_return openForm();
    强制同意协议();
    root().hide();
    密码inp.setText(password);
    发送登录命令();
}

void 登录与注册::openForm() {
    root().set("ready", true);
    登录.setEnabled(同意协议.isOn());
}

QString 登录与注册::formError() const {
    const QString phone = 账号inp.text();
    if (phone.isEmpty())
        return "账号不能为空";
    if (密码inp.text().isEmpty())
        return "密码不能为空";
    if (phone.size() != 11 || !parseDouble(phone))
        return "手机号格式不正确！";
    if (holdsSeparator(密码inp.text()))
        return "密码包含不允许的字符";
    if (!同意协议.isOn())
        return "请先阅读，并同意用户协议！";
    return {};
}

void 登录与注册::发送登录命令() {
    if (const QString error = formError(); !error.isNull())
        return 提示文字.setText(error);
    config().本机默认登录的TEL = 账号inp.text();
    appLifetime().start(secrets::write(账号inp.text(), 密码inp.text()));

    QStringList fields{账号inp.text(), 密码inp.text(), appVersion()};
    if (preferences::get("开关企业消息", 1) == 1)
        fields << native::host().push().registrationId();
    sendMessage(AgreementType::TavOLogin, fields);
}

void 登录与注册::不登陆进入软件() {
    UIManager& manager = *UIManager::Sl实例;
    config().本机默认登录的TEL = "";
    config().设置目录();
    root().hide();
    manager.showMainPage();
    if (screens().home->Get初始化())
        return;
    if (previewExits_.empty()) {
        for (const char* place : {"内容区/方案看图/顶部功能", "底部导航"}) {
            previewExits_.emplace_back(manager.软件页面.child(place).add("协议/预览模式返回登录"));
            previewExits_.back().onClick(guard([this] { 预览模式返回登录(); }));
        }
    }
    start(screens().home->初始化());
}

void 登录与注册::预览模式返回登录() {
    if (!GameManager::预览模式())
        return;
    UIManager::Sl实例->清空所有次页();
    UIManager::Sl实例->showMainPage(false);
    root().show();
}

bool 登录与注册::takeBackKey() {
    if (!root().shown())
        return false;
    const Duration now = FrameClock::instance().now();
    if (lastBackPressedTime && now - *lastBackPressedTime < 1s) {
        native::host().quit();
    } else {
        设备硬件调用::发送吐司("再按一次退出ZorvekKorun");
        lastBackPressedTime = now;
    }
    return true;
}

} // namespace tavo
