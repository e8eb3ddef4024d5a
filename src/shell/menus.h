// The menus that pages share: the bottom action sheet, the "more" menu and the long press that opens a popup.
#pragma once

#include "shell/popup.h"

namespace tavo {

/// Labels with their actions, in order. A menu may outlive its page, so the actions run only while `owner` lasts.
using MenuEntries = std::vector<std::pair<QString, Action>>;

class 底边栏菜单 : public Popup {
public:
    底边栏菜单(const Lifetime& owner, const MenuEntries& 内容, bool 打开取消 = true, int 字体大小 = 14);
};

class 次页面更多菜单弹出 : public ui::Component {
public:
    次页面更多菜单弹出(const Lifetime& owner, const MenuEntries& 任务);

    /// Places the menu's top right corner: `x` to the left of the screen's right edge, `y` below the top bar.
    void 重置位置(double x, double y);

private:
    void 创建菜单(const Lifetime& owner, const MenuEntries& 任务);

    ui::Item 菜单位置 = child("菜单位置");
    ui::Button 遮罩Btn = child("遮罩");
};

/// Vibrates and opens a popup once an object has been held for a while.
class 长按菜单 {
public:
    长按菜单(const ui::Item& target, Action 弹出UI, Duration 长按响应时间 = 1200ms);

private:
    ui::Gesture gesture_;
};

} // namespace tavo
