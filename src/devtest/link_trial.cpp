#include "devtest/link_trial.h"

#include "data/game_manager.h"
#include "link/start_sockets.h"
#include "platform/log.h"
#include "share/share_steps.h"

#include <QQuickWindow>

namespace tavo {

手动掉线测试重连::手动掉线测试重连() : UiBase("测试/掉线与分享") {
    ui::Button(child("分享微信")).onClick([this] { start(分享微信()); });
    ui::Window::instance().quickWindow().installEventFilter(this);
}

bool 手动掉线测试重连::eventFilter(QObject*, QEvent* event) {
    const auto* key = event->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || key->isAutoRepeat() || !root().shown() || (key->key() != 暂停继续 && key->key() != 断开Scoket))
        return false;
    if (!松开暂停继续 && !松开断开Scoket)
        start(本帧结束());
    (key->key() == 暂停继续 ? 松开暂停继续 : 松开断开Scoket) = true;
    return false;
}

Task<> 手动掉线测试重连::本帧结束() {
    co_await frames();
    const bool 断开 = 松开断开Scoket && !松开暂停继续;
    松开暂停继续 = 松开断开Scoket = false;
    if (断开) {
        logError("断开Scoket");
        StartSockets::Instance->dropConnection();
    }
}

Task<> 手动掉线测试重连::分享微信() {
    const Picture logo = co_await loadPicture(":/assets/软件图标.png");
    sendCard("小程序分享", "这个是说明", 设备硬件调用::小程序主页路径 + GameManager::Sl实例->企业版所属账号, logo,
             logo.size());
}

} // namespace tavo
