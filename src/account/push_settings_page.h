// Switches the enterprise's push messages on and off, and leads to the system's notification settings.
#pragma once

#include "shell/page.h"

namespace tavo {

class 推送设置页面 : public UiBase {
public:
    推送设置页面();

private:
    Task<> 开关企业消息func(bool b);

    ui::Button 系统推送设置 = child("系统推送设置");
    ui::Toggle 开关企业消息 = child("开关企业消息");
};

} // namespace tavo
