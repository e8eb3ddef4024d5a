// Asks before the user leaves the enterprise. It stays open until the server's answer takes the device offline.
#pragma once

#include "shell/popup.h"

namespace tavo {

class 退出企业弹窗 : public Popup {
public:
    退出企业弹窗();

    static bool exists();

private:
    void 发送退出企业();

    ui::Button 取消 = child("取消按钮");
    ui::Button 退出 = child("退出");
};

} // namespace tavo
