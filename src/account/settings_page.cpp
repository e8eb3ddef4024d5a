#include "account/settings_page.h"

#include "account/company_page.h"
#include "account/leave_popup.h"
#include "account/privacy_page.h"
#include "account/push_binding.h"
#include "account/push_settings_page.h"
#include "account/staff_page.h"
#include "data/config_file.h"
#include "data/game_manager.h"
#include "data/stored_password.h"
#include "platform/version.h"

namespace tavo {
namespace {

/// The user stays logged in unless the server has stopped pushing the enterprise's messages to this device.
Task<> logOut() {
    const auto overlay = 等待("退出登录中...");
    if (!co_await 关闭极光ID与我的设备关联(""))
        co_return;
    co_await forgetStoredPassword();
    co_await saveConfig();
    设备硬件调用::重启app();
}

} // namespace

设置页面::设置页面() : UiBase("我的页面/设置/设置") {
    const GameManager& game = *GameManager::Sl实例;
    ui::Label(检查更新.child("当前版本")).setText("当前版本：" + appVersion());
    if (game.企业内权限 == 企业内权限::员工)
        企业信息设置.setText("企业信息查看");
    root().set("owner", game.用户账号() == game.企业版所属账号);

    检查更新.onClick(设备硬件调用::检查更新);
    隐私btn.onClick([] { openPage<隐私页面>(); });
    推送设置.onClick([] { openPage<推送设置页面>(); });
    企业信息设置.onClick([] { openPage<公司基本信息页面>(); });
    企业账号管理.onClick([] { openPage<企业人员管理页面>(); });
    退出登录.onClick(退出登录func);
    退出企业.onClick([] { ui::create<退出企业弹窗>(); });
}

void 设置页面::退出登录func() {
    设备硬件调用::确认弹窗_双("退出登录", "是否要退出登录账号?", "退出", "取消", [] { appLifetime().start(logOut()); });
}

} // namespace tavo
