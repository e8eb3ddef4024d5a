#include "account/push_settings_page.h"

#include "account/push_binding.h"
#include "platform/await.h"
#include "platform/native.h"

#include <QScopeGuard>

namespace tavo {
namespace {

/// False however else the dialog closes, which the ordinary two-button dialog does not tell.
Task<bool> confirmSwitchingOff() {
    const Promise<bool> answer;
    native::host().showAlert({.title = "关闭企业消息",
                              .message = "关闭后将无法收到企业动态，确认关闭吗？",
                              .positiveText = "关闭",
                              .positive = [answer] { answer.resolve(true); },
                              .negativeText = "取消",
                              .dismissed = [answer] { answer.resolve(false); }});
    co_return co_await answer;
}

} // namespace

推送设置页面::推送设置页面() : UiBase("我的页面/设置/推送设置") {
    开关企业消息.setOn(enterpriseMessagesOn());
    开关企业消息.onChanged([this](bool on) { start(开关企业消息func(on)); });
    系统推送设置.onClick(设备硬件调用::跳转到推送设置);
}

Task<> 推送设置页面::开关企业消息func(bool b) {
    开关企业消息.setEnabled(false);
    const auto showStored = qScopeGuard([toggle = 开关企业消息] {
        toggle.setOnSilently(enterpriseMessagesOn());
        toggle.setEnabled(true);
    });
    if (b || co_await confirmSwitchingOff())
        co_await onBehalfOfApp(switchEnterpriseMessages(b));
}

} // namespace tavo
