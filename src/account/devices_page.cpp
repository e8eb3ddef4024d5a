/*
 * Fills a list with the account's devices from a server reply and lets the user remove one after a
 * confirmation. Removal needs the security check to have been passed; without it, a tap only opens
 * the SMS popup. The page also offers to log in again through the login form while the user is not
 * logged in.
 */
#include "account/devices_page.h"

#include "account/login_page.h"
#include "account/sms_unlock_popup.h"
#include "data/game_manager.h"
#include "link/device_info.h"
#include "link/messages.h"
#include "link/scripts.h"
#include "platform/json/value.h"

#include <QScopeGuard>

namespace tavo {
namespace {

struct DeviceKind {
    QString name;
    QString glyph;
};

DeviceKind kindOf(int type) {
    switch (客户端类型(type)) {
    case 客户端类型::PC: return {"PC", "computer"};
    case 客户端类型::Android: return {"Android 手机", "phone_android"};
    case 客户端类型::Ios: return {"Ios 手机", "phone_iphone"};
    case 客户端类型::IPad: return {"IPad 平板", "tablet_mac"};
    case 客户端类型::AndroidPad: return {"Android 平板", "tablet_android"};
    }
    // A type that no case names still gets a row, with its bare number as the name and a generic
    // glyph.
    return {QString::number(type), "devices"};
}

} // namespace

修改移动端设备::修改移动端设备() : UiBase("我的页面/设置/设备管理") {
    重新登陆.onClick(重新登陆Func);
    child("底部重新登录").setVisible(!UIManager::Sl实例->已登录());
    start(初始化设备());
}

Task<> 修改移动端设备::初始化设备() {
    const auto stopSpinner = qScopeGuard([spinner = 加载中] { spinner.hide(); });
    const QString reply = co_await 功能相关::访问Php("zvtavo/qiye/ZhangHao/GetMyMobileDevice.php",
                                                     {{"tel", GameManager::Sl实例->用户账号()}});
    for (const json::Value& device : json::Value::parse(reply).elements()) {
        const DeviceKind kind = kindOf(device["设备类型"].as<int>());
        const ui::Item row = Content.stamp("设备信息");
        // The row's name carries the device's unique code; 移除设备 reads it back as the id to send.
        row.setName(device["唯一码"].as<QString>());
        row.set("glyph", kind.glyph);
        ui::Label(row.child("设备昵称")).setText(device["设备昵称"].as<QString>());
        ui::Label(row.child("硬件名字")).setText(device["硬件名"].as<QString>());
        ui::Label(row.child("平台")).setText(kind.name);
        ui::Button(row.child("移除")).onClick([this, row] { 移除设备(row); });
    }
}

void 修改移动端设备::移除设备(const ui::Item& 行) {
    if (!GameManager::Sl实例->安全验证) {
        ui::create<短信解锁验证>();
        return;
    }
    const QString question = "是否要移除设备:" + ui::Label(行.child("设备昵称")).text();
    // The code is copied when the question is asked. After the confirmation the row goes at once,
    // without waiting for an answer.
    设备硬件调用::确认弹窗_双("移除设备", question, "移除", "取消", [行, code = 行.name()] {
        sendMessage(AgreementType::TavO移除移动端设备, {code});
        行.destroy();
    });
}

void 修改移动端设备::重新登陆Func() {
    登录与注册* login = 登录与注册::instance();
    if (!login)
        return;
    UIManager::Sl实例->清空所有次页();
    UIManager::Sl实例->showMainPage(false);
    // 发送登录命令 refuses a form without the agreement, and Open设备管理 has cleared that tick.
    login->强制同意协议();
    login->发送登录命令();
}

} // namespace tavo
