// The base of every page that opens over the main page: back button and key, swipe-back, fades and close callbacks.
#pragma once

#include "link/live_sync.h"
#include "platform/event.h"
#include "toolkit/ui.h"

namespace tavo {

/// A page's template has a `Page` or a `BarePage` as its root. Pages are opened by `UIManager::创建新页面`.
class UiBase : public ui::Component {
public:
    /// The key that closes a page; 0 while a wait overlay shows.
    static inline int 返回code = 27;

    /// What a tap on the back button does, unless the page has put something else there with `onBackButton`.
    /// It closes this page, wherever in the stack it is.
    virtual void 透明关闭();
    /// Closes at once, without a fade.
    virtual void 默认关闭命令();
    bool Get返回执行中() const { return 返回执行中; }

    /// Live sync has changed the records of this category.
    virtual void socket同步信息刷新页面(企业版刷新分类) {}

    /// Runs `F` when the page has closed, if `owner` still lasts. Resetting `owner` withdraws the callback.
    void Add添加返回回调(const Lifetime& owner, Action F);
    /// The same, ahead of those that are there.
    void prependCloseCallback(const Lifetime& owner, Action F);

    ui::Button 返回按钮 = child("返回按钮");

protected:
    enum class Kind {
        Standard,
        Fixed,  ///< Cannot be swiped back.
        Full,   ///< Nor has it safe-area spacers.
        Viewer, ///< Nor does it fade in.
    };

    explicit UiBase(const QString& templatePath, Kind kind = Kind::Standard);

    virtual void onBackButton() { 透明关闭(); }
    virtual void onBackKey() { 透明关闭(); }

    /// True when a swipe-back arms, and false when the finger lifts.
    Event<bool> 触发滑动返回Onchanged;

private:
    friend class UIManager;

    void 补齐UI();
    void 透明打开页面(Action t);
    void 执行返回回调();

    void CreateSwipeGesture();
    bool wantsSwipe(const ui::Pan& swipe) const;
    void GestureCallback(const ui::Pan& swipe);
    void releaseSwipe(const ui::Pan& swipe);

    /// The page below, or the main page; empty while this page does not cover one.
    ui::Item 底部页码动画() const;
    void setCovering(bool covering);

    Kind kind_;
    std::vector<Action> 返回页面回调;
    std::optional<ui::Gesture> 滑动手势;
    bool 触发滑动返回 = false;
    bool 返回执行中 = false;
    bool opened_ = false;   ///< The open fade has ended.
    bool covering_ = false; ///< Nothing below needs to be drawn.
};

} // namespace tavo
