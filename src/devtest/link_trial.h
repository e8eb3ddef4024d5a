// Drops the socket on a key, to try the reconnection, and sends a trial card to WeChat.
#pragma once

#include "shell/page.h"

namespace tavo {

class 手动掉线测试重连 : public UiBase {
public:
    手动掉线测试重连();

private:
    static constexpr Qt::Key 暂停继续 = Qt::Key_1;
    static constexpr Qt::Key 断开Scoket = Qt::Key_2;

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Once the frame in which keys were let go ticks: drops the socket if 断开Scoket was let go and 暂停继续 was not.
    Task<> 本帧结束();
    static Task<> 分享微信();

    // The keys let go since the last frame.
    bool 松开暂停继续 = false;
    bool 松开断开Scoket = false;
};

} // namespace tavo
