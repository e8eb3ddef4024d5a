#include "account/privacy_page.h"

#include "account/agreement_popup.h"
#include "account/deletion_page.h"
#include "account/legal_pages.h"
#include "data/config_file.h"
#include "data/stored_password.h"
#include "platform/native.h"

namespace tavo {
namespace {

Task<> withdrawConsent() {
    用户协议书::forgetAcceptance();
    co_await forgetStoredPassword();
    co_await saveConfig();
    native::host().quit();
}

} // namespace

隐私页面::隐私页面() : UiBase("我的页面/设置/隐私") {
    用户协议btn.onClick([] { openPage<协议加载>("协议/用户协议"); });
    第三方SDKbtn.onClick([] { openPage<协议加载>("协议/第三方SDK"); });
    投诉与建议btn.onClick([] { openPage<协议加载>("我的页面/设置/投诉与建议"); });
    查看收集信息BTN.onClick([] { openPage<已收集信息>(); });
    注销账号btn.onClick([] { openPage<注销账号>(); });
    撤回授权btn.onClick(撤回授权func);
}

void 隐私页面::撤回授权func() {
    设备硬件调用::确认弹窗_双("撤回软件授权", "如您撤回授权,将无法继续使用Zorvek提供的产品功能", "撤回", "取消",
                              [] { appLifetime().start(withdrawConsent()); });
}

} // namespace tavo
