#include "shell/ui_base.h"

#include "shell/safe_area.h"
#include "shell/ui_manager.h"

namespace tavo {
namespace {

constexpr double swipeEdge = 0.1175; ///< Of the screen's width.
constexpr double swipeAngle = 20;    ///< Degrees.
constexpr double flickSpeed = 2600;  ///< Pixels a second.
constexpr Duration releaseTime = 200ms;

QSizeF canvas() {
    return UIManager::Sl实例->Canvas宽高();
}

} // namespace

UiBase::UiBase(const QString& templatePath, Kind kind)
    : Component(UIManager::Sl实例->软件次页面, templatePath), kind_(kind) {
    返回按钮.onClick([this] { onBackButton(); });
    if (kind_ == Kind::Standard)
        CreateSwipeGesture();
    if (kind_ == Kind::Standard || kind_ == Kind::Fixed)
        补齐UI();
}

void UiBase::补齐UI() {
    root().set("padded", true);
}

void UiBase::Add添加返回回调(const Lifetime& owner, Action F) {
    返回页面回调.emplace_back(owner.guard(std::move(F)));
}

void UiBase::prependCloseCallback(const Lifetime& owner, Action F) {
    返回页面回调.emplace(返回页面回调.begin(), owner.guard(std::move(F)));
}

void UiBase::执行返回回调() {
    for (std::size_t i = 0; i < 返回页面回调.size(); ++i) // NOLINT(modernize-loop-convert): a callback may add another.
        runLogged(Action(返回页面回调[i]));
    返回页面回调.clear();
}

void UiBase::透明打开页面(Action t) {
    if (kind_ == Kind::Viewer)
        return t();
    root().set("blocked", true);
    root().set("opacity", 0);
    root().animate("opacity", 1, 300ms, [this, t = std::move(t)] {
        t();
        root().set("blocked", false);
    });
}

void UiBase::透明关闭() {
    if (!alive() || std::exchange(返回执行中, true))
        return;
    ui::Window::instance().dropFocusWithin(root());
    root().set("blocked", true);
    setCovering(false);
    底部页码动画().set("x", 0);
    root().animate("opacity", 0, 280ms, [this] { 默认关闭命令(); });
}

void UiBase::默认关闭命令() {
    UIManager::Sl实例->remove(*this);
}

ui::Item UiBase::底部页码动画() const {
    return opened_ ? UIManager::Sl实例->below(*this) : ui::Item();
}

void UiBase::setCovering(bool covering) {
    covering_ = covering;
    UIManager::Sl实例->showUncovered();
}

void UiBase::CreateSwipeGesture() {
    滑动手势.emplace(root(), ui::Gesture::Handlers{
                                 .wantsPan = [this](const ui::Pan& swipe) { return wantsSwipe(swipe); },
                                 .pan = [this](const ui::Pan& swipe) { GestureCallback(swipe); },
                                 .panEnd = [this](const ui::Pan& swipe) { releaseSwipe(swipe); },
                             });
}

bool UiBase::wantsSwipe(const ui::Pan& swipe) const {
    return UIManager::Sl实例->top() == this && !返回执行中 && swipe.start.x() <= swipeEdge * canvas().width() &&
           swipe.angle() <= swipeAngle;
}

void UiBase::GestureCallback(const ui::Pan& swipe) {
    if (返回执行中)
        return;
    if (!std::exchange(触发滑动返回, true)) {
        触发滑动返回Onchanged(true);
        setCovering(false);
    }
    const double x = std::clamp(root().geometry().x() + swipe.step.x(), 0.0, 0.9 * canvas().width());
    root().set("x", x);
    底部页码动画().set("x", 0.45 * x - 0.5 * canvas().width());
}

void UiBase::releaseSwipe(const ui::Pan& swipe) {
    if (!std::exchange(触发滑动返回, false))
        return;
    触发滑动返回Onchanged(false);
    const ui::Item below = 底部页码动画();
    if (std::exchange(返回执行中, true))
        return below.set("x", 0);

    const bool flicked = swipe.total().x() > 0 && 安全边距适配::toPixels(swipe.speed()) > flickSpeed;
    if (root().geometry().x() > canvas().width() / 4.54 || flicked) {
        默认关闭命令();
        below.animate("x", 0, releaseTime);
    } else {
        root().animate("x", 0, releaseTime, [this] { 返回执行中 = false; });
        below.animate("x", -0.25 * canvas().height(), releaseTime, [below] { below.set("x", 0); });
    }
}

} // namespace tavo
