/*
 * Runs the login form from the server's greeting to the sending of the login. 初始化 starts prepare,
 * which either opens the form or fills it with the stored password and sends it at once. Every
 * login goes through 发送登录命令, which checks the form and lets one through at a time until a refusal
 * or a new greeting clears loginUnderWay_. The form also leads to registration, to freeing a
 * device and to a preview without an account.
 */
#include "account/login_page.h"

#include "account/devices_page.h"
#include "account/form_checks.h"
#include "account/legal_pages.h"
#include "account/push_binding.h"
#include "account/registration_page.h"
#include "data/game_manager.h"
#include "data/stored_password.h"
#include "link/messages.h"
#include "platform/native.h"
#include "platform/secrets.h"
#include "platform/version.h"

namespace tavo {
namespace {

constexpr double 最大重置登录小时 = 48;

// Set by the constructor and cleared in onDestroy, so instance() gives null once the form is gone.
登录与注册* current = nullptr;

Config& config() {
    return GameManager::Sl实例->Cfg;
}

/// The stored password if the user may be logged in with it unasked; null otherwise.
Task<QString> 自动登录判断() {
    // With the limit at 48 hours, a last use 47 hours ago still counts as recent, while one
    // exactly 48 hours ago does not and leads to the open form.
    const bool recent = DateTime::now() - config().最后访问软件时间 < 最大重置登录小时 * 1h;
    if (!recent)
        co_return {};
    co_return co_await storedPassword();
}

} // namespace

登录与注册::登录与注册() : Component(UIManager::Sl实例->loginLayer, "登录与注册") {
    current = this;
    版本号TEXT.setText("V" + appVersion());
    登录.onClick([this] { 发送登录命令(); });
    注册.onClick([] { openPage<注册与重置页面>(注册与重置页面::Mode::Register); });
    忘记密码.onClick([] { openPage<注册与重置页面>(注册与重置页面::Mode::Reset); });
    ui::Button(child("用户协议")).onClick([] { 根据字符串执行不同的跳转("用户协议"); });
    暂时不登陆.onClick([this] { 不登陆进入软件(); });
    同意协议.onChanged([this](bool agreed) { 登录.setEnabled(agreed); });
    密码inp.on("accepted", [this] { 发送登录命令(); });
    for (const ui::Field& field : {账号inp, 密码inp})
        field.onFocused([this] { 重置提示文字(); });
    ui::Window::instance().onBack(lifetime(), ui::BackLevel::Main, [this] { return takeBackKey(); });
}

登录与注册* 登录与注册::instance() {
    return current;
}

void 登录与注册::onDestroy() {
    current = nullptr;
    for (const ui::Button& exit : previewExits_)
        exit.destroy();
    // Exits exist only if a preview has started the home page's setup, so only then is its
    // initialised state taken back.
    if (!previewExits_.empty())
        screens().home->预览模式专用改为未初始化();
}

void 登录与注册::初始化() {
    // A login still marked as under way would block the one that prepare may send.
    loginUnderWay_ = false;
    start(prepare());
}

void 登录与注册::Set提示文字(const QString& text) {
    loginUnderWay_ = false;
    提示文字.setText(text);
}

Task<> 登录与注册::prepare() {
    账号inp.setText(config().本机默认登录的TEL);
    const QString password = co_await 自动登录判断();
    if (password.isNull())
        co_return openForm();
    强制同意协议();
    密码inp.setText(password);
    // A complete form is hidden before the login goes out. Otherwise the form opens, and the call
    // below only shows the error text.
    if (formError().isNull())
        root().hide();
    else
        openForm();
    发送登录命令();
}

void 登录与注册::openForm() {
    root().set("ready", true);
    登录.setEnabled(同意协议.isOn());
    暂时不登陆.setEnabled(true);
}

void 登录与注册::logInAfterRegistering(const QString& phone, const QString& password) {
    账号inp.setText(phone);
    密码inp.setText(password);
    强制同意协议();
    start([this]() -> Task<> {
        co_await frames(3);
        co_await delay(300ms); // The registration page fades meanwhile.
        发送登录命令();
    });
}

void 登录与注册::Open设备管理() {
    同意协议.setOn(false);
    if (UIManager::Sl实例->find<修改移动端设备>())
        return;
    openPage<修改移动端设备>().Add添加返回回调(lifetime(), [this] {
        root().show();
        openForm();
        // openForm has set the button by the agreement's tick, which may still be off after the
        // clearing above. The button is enabled all the same; a press without the tick shows the
        // text that asks for it.
        登录.setEnabled(true);
    });
}

// Gives the first check that fails, or null when the form can be sent. The order decides the text:
// an empty phone is reported as missing, not as malformed.
QString 登录与注册::formError() const {
    const QString phone = 账号inp.text();
    if (phone.isEmpty())
        return "账号不能为空";
    if (密码inp.text().isEmpty())
        return "密码不能为空";
    if (!isPhoneNumber(phone))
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
    // Sets the flag and tests its old value in one step, so a second tap during a login ends here.
    // It comes after the form check, so that an incomplete form does not leave the flag set.
    if (std::exchange(loginUnderWay_, true))
        return;
    config().本机默认登录的TEL = 账号inp.text();
    // Runs on the app's lifetime, because an accepted login removes this form while the write may
    // still be going on.
    appLifetime().start(secrets::write(账号inp.text(), 密码inp.text()));

    QStringList fields{账号inp.text(), 密码inp.text(), appVersion()};
    if (enterpriseMessagesOn())
        fields << native::host().push().registrationId();
    sendMessage(AgreementType::TavOLogin, fields);
    暂时不登陆.setEnabled(false); // Preview mode forgets the phone, which an accepted login goes on to use.
}

void 登录与注册::不登陆进入软件() {
    UIManager& manager = *UIManager::Sl实例;
    config().本机默认登录的TEL = "";
    config().设置目录();
    root().hide();
    manager.showMainPage();
    // A home page that is already set up needs neither a second setup nor new exits.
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
    // Presses at 0 s and 0.8 s quit the app. Presses at 0 s and 1.2 s do not: the second one shows
    // the toast again and starts a new second.
    if (lastBackPressedTime && now - *lastBackPressedTime < 1s) {
        native::host().quit();
    } else {
        设备硬件调用::发送吐司("再按一次退出ZorvekKorun");
        lastBackPressedTime = now;
    }
    return true;
}

} // namespace tavo
