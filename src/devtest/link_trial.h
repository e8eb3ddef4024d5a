// Drops the socket on a key, to try the reconnection, and sends a trial card to WeChat.
#pragma once

#include "shell/page.h"

namespace tavo {

class 手动掉线测试重连 : public UiBase {
public:
    手动掉线测试重连();

private:
    static constexpr Qt::Key 断开Scoket = Qt::Key_2;

    bool eventFilter(QObject* watched, QEvent* event) override;
    static Task<> 分享微信();
};

} // namespace tavo
