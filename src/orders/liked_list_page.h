// The page of what one order's customer has liked.
#pragma once

#include "shell/page.h"

namespace tavo {

struct 档期信息;

class 喜欢列表页面 : public UiBase {
public:
    explicit 喜欢列表页面(const 档期信息& D);

private:
    void share();
    void 继续浏览func();

    ui::Button 分享 = child("分享");
    ui::Button 继续浏览 = child("继续浏览");
    QString code_;
};

} // namespace tavo
