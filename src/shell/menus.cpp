#include "shell/menus.h"

#include "shell/device.h"

namespace tavo {

底边栏菜单::底边栏菜单(const Lifetime& owner, const MenuEntries& 内容, bool 打开取消, int 字体大小)
    : Popup("侧边栏/底边栏_菜单功能") {
    child("取消按钮").setVisible(打开取消);
    for (const auto& [label, action] : 内容) {
        const ui::Button row = child("选项").stamp();
        row.setText(label);
        row.set("size", 字体大小);
        row.onClick(owner.guard(action));
        row.onClick([this] { close(); });
    }
}

次页面更多菜单弹出::次页面更多菜单弹出(const Lifetime& owner, const MenuEntries& 任务)
    : Component(UIManager::Sl实例->全屏弹窗, "次页面更多菜单弹出") {
    ui::Window::instance().dropFocus();
    遮罩Btn.onClick([this] { destroy(); });
    ui::Window::instance().onBack(lifetime(), ui::BackLevel::Popup, [this] {
        destroy();
        return true;
    });
    创建菜单(owner, 任务);
}

void 次页面更多菜单弹出::创建菜单(const Lifetime& owner, const MenuEntries& 任务) {
    const ui::Item entries = child("选项");
    for (const auto& [label, action] : 任务) {
        if (!entries.children().empty())
            entries.stamp("分割线");
        const ui::Button entry = entries.stamp("菜单模板");
        entry.setText(label);
        entry.onClick(owner.guard(action));
        entry.onClick([this] { destroy(); });
    }
}

void 次页面更多菜单弹出::重置位置(double x, double y) {
    菜单位置.set("offset", QPointF(x, y));
}

长按菜单::长按菜单(const ui::Item& target, Action 弹出UI, Duration 长按响应时间)
    : gesture_(target, {.longPress =
                            [弹出UI = std::move(弹出UI)](QPointF) {
                                设备硬件调用::触发震动(100);
                                弹出UI();
                            },
                        .longPressTime = 长按响应时间}) {}

} // namespace tavo
