#include "account/sms_unlock_popup.h"

#include "data/game_manager.h"
#include "platform/log.h"
#include "shell/device.h"

namespace tavo {

短信解锁验证::短信解锁验证() : Popup("短信解锁验证") {
    确定.onClick([this] { 认证(); });
    取消.onClick([this] { close(); });
    发送验证码.onClick([this] { start(check_.requestCode()); });
    check_.codeSent.listen(lifetime(),
                           [this](const QString& phone) { 发送成功文字.setText("验证码已发送到 " + phone); });
}

void 短信解锁验证::认证() {
    appLifetime().start([popup = QPointer(this)]() -> Task<> {
        const bool accepted = co_await popup->check_.verify();
        if (!popup || !popup->isOpen())
            co_return logError("短信解锁验证 窗口已经被关闭");
        if (!accepted)
            co_return IdentityCheck::tellWrongCode();
        GameManager::Sl实例->安全验证 = true;
        popup->close();
        设备硬件调用::inform("验证成功", "短信验证成功！请您重新操作。");
    });
}

} // namespace tavo
