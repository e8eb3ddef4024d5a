/*
 * Passes the host's insets to the window and, where there is a top inset, also sets up the status
 * bar through native calls.
 */
#include "shell/safe_area.h"

#include "platform/native.h"
#include "toolkit/window.h"

#include <QQuickWindow>

namespace tavo {

double 安全边距适配::逻辑与物理分分辨率比例() {
    // At a pixel ratio of 2 this is 0.5, so `toPixels(10)` gives 20.
    return 1 / ui::Window::instance().quickWindow().effectiveDevicePixelRatio();
}

void 安全边距适配::刷新安全边距() {
    constexpr int topGap = 16;
    const QMargins insets = native::host().safeAreaInsets();
    // The gap applies without an inset too: 0 gives 16, 40 gives 56.
    ui::Window::instance().setSafeArea(insets.top() + topGap, insets.bottom());
    if (insets.top() == 0)
        return;
    native::host().showStatusBar(Qt::transparent);
    Dunmar::修改标题栏背景色(false);
    native::call(native::basicsClass, "SetFpsMAX", {native::currentActivity});
}

void Dunmar::修改标题栏背景色(bool 白色) {
    native::call(native::basicsClass, "setTextColor", {native::currentActivity, 白色});
}

} // namespace tavo
