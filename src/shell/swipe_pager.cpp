#include "shell/swipe_pager.h"

#include "platform/log.h"
#include "shell/safe_area.h"
#include "toolkit/window.h"

namespace tavo {
namespace {

constexpr double backEdge = 0.12;    ///< Of the screen's width: left to the page's swipe-back.
constexpr double swipeAngle = 20;    ///< Degrees from the horizontal.
constexpr double turnOffset = 0.435; ///< Of the page's width.
constexpr double flickSpeed = 1800;  ///< Pixels a second.

} // namespace

手势滑动组件::手势滑动组件(const ui::Item& item)
    : Pager(item),
      拖动手势(item, {.wantsPan = [this](const ui::Pan& pan) { return wantsPan(pan); },
                      .pan = [this](const ui::Pan& pan) { drag(pan); },
                      .panEnd = [this](const ui::Pan& pan) { release(pan); }}) {}

void 手势滑动组件::页面Jump(int index, bool 动画, Action 完成回调) {
    if (index < 0 || index >= pageCount())
        return logError("index不正确 ：{0}", index);
    if (const Action overtaken = std::exchange(jumpDone_, 动画 ? std::move(完成回调) : Action()))
        overtaken();
    released_ = Release::None; // The jump takes the place of a snap.
    goTo(index, 动画, [this] {
        if (const Action done = std::exchange(jumpDone_, {}))
            done();
    });
}

void 手势滑动组件::step(int index) {
    jumpDone_ = {};
    页面Jump(index, true);
}

ui::Item 手势滑动组件::添加一页(int 位置) {
    ui::Item page = content().stamp();
    page.setIndex(位置);
    return page;
}

void 手势滑动组件::删除一页(int 位置) {
    if (位置 < 0 || 位置 >= pageCount())
        return logError("找不到{0}页面", 位置);
    content().children()[位置].destroy();
}

// A pan that comes while the pager still snaps after a release takes it up where it is, wherever the pan began.
bool 手势滑动组件::wantsPan(const ui::Pan& pan) const {
    if (pageCount() == 0)
        return false;
    if (触发手势())
        return true;
    if (pan.start.x() <= backEdge * ui::Window::instance().size().width())
        return false;
    return pan.angle() <= swipeAngle || pan.angle() >= 180 - swipeAngle;
}

void 手势滑动组件::drag(const ui::Pan& pan) {
    if (!dragging_) {
        const bool armed = 触发手势();
        dragging_ = true;
        caughtMoving_ = snapping() && released_ != Release::Back; // A snap back is no page change.
        jumpDone_ = {};
        if (!armed)
            滑动开始();
    }
    dragBy(pan.step.x());
}

void 手势滑动组件::release(const ui::Pan& pan) {
    dragging_ = false;
    released_ = Release::Turned;
    const bool flicked = !caughtMoving_ && 安全边距适配::toPixels(pan.speed()) > flickSpeed;
    if (page() < pageCount() - 1 && (offset() >= turnOffset || (flicked && pan.total().x() < 0))) {
        goTo(page() + 1, true);
    } else if (page() > 0 && (offset() <= -turnOffset || (flicked && pan.total().x() > 0))) {
        goTo(page() - 1, true);
    } else {
        snapBack();
        released_ = Release::Back;
    }
    滑动完成();
}

} // namespace tavo
