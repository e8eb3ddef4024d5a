// Two pages that work on every frame: a pointer that follows the mouse, and the frame rate.
#pragma once

#include "shell/page.h"

namespace tavo {

class FollowMouse : public UiBase {
public:
    FollowMouse();

private:
    void onShow() override;
    void onHide() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::Item pointer_ = child("指针");
};

class 显示FPS : public UiBase {
public:
    显示FPS();

private:
    Task<> measure();

    ui::Label label_ = child("FPS");
};

} // namespace tavo
