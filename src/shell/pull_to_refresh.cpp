/*
 * Both signals of the list lead to one handler, because the pull and the finger change at
 * different moments. The state goes from Idle to armed at a pull of 100 while held, then to
 * Refreshing once the finger is up and the list has sprung back below 35. A timer ends it after
 * 750 ms, whether or not the owner's reload is done.
 */
#include "shell/pull_to_refresh.h"

namespace tavo {
namespace {

constexpr double 刷新阈值 = 100;

} // namespace

下拉刷新::下拉刷新(const ui::Item& list) : 滚动条顶部位置(list), indicator_(list.add("其他扩展/下拉刷新")) {
    滚动条顶部位置.on("verticalOvershootChanged", [this] { 下拉刷新手动绑定(); });
    滚动条顶部位置.on("draggingChanged", [this] { 下拉刷新手动绑定(); });
}

void 下拉刷新::下拉刷新手动绑定() {
    const double pull = std::max(-滚动条顶部位置.get("verticalOvershoot").toDouble(), 0.0);
    const bool held = 滚动条顶部位置.get("dragging").toBool();
    indicator_.set("pull", state_ == State::Refreshing ? 0 : pull);
    // A pull of 50 gives 180 degrees; from 100 on it stays at 360.
    indicator_.set("turn", std::min(pull / 刷新阈值, 1.0) * 360);

    if (state_ == State::Idle && held && pull >= 刷新阈值) {
        state_ = State::准备刷新;
        indicator_.setText("松手后刷新...");
    } else if (state_ == State::准备刷新 && !held && pull < 0.35 * 刷新阈值) {
        state_ = State::Refreshing;
        创建刷新遮罩();
        下拉刷新执行();
        滚动条顶部位置.lifetime().start([this]() -> Task<> {
            co_await delay(750ms);
            刷新完成();
        });
    }
}

void 下拉刷新::创建刷新遮罩() {
    刷新遮罩 = 滚动条顶部位置.add("其他扩展/正在刷新"); // It also keeps the list from being scrolled.
    刷新遮罩.animate("opacity", 1, 200ms);
}

void 下拉刷新::刷新完成() {
    刷新完成回调();
    indicator_.setText("下拉刷新");
    刷新遮罩.setEnabled(false);
    // Idle returns only after the fade, so no pull can arm while this mask still exists.
    刷新遮罩.animate("opacity", 0, 450ms, [this] {
        刷新遮罩.destroy();
        state_ = State::Idle;
    });
}

} // namespace tavo
