// The pager behind every set of tabs that can also be swiped between.
#pragma once

#include "toolkit/gesture.h"
#include "toolkit/pager.h"

namespace tavo {

/// Stands behind a template's `Pager`. A list within a page stops scrolling by itself while the pager is dragged.
class 手势滑动组件 : public ui::Pager {
public:
    手势滑动组件(const ui::Item& item);

    Event<int>& 页面变动回调 = pageChanged;
    Event<> 滑动开始;
    Event<> 滑动完成;

    int 当前的孩子索引() const { return page(); }
    int 总页面数() const { return pageCount(); }

    /// `完成回调` runs only after an animated jump.
    void 页面Jump(int index, bool 动画, Action 完成回调 = {});
    /// These stop a jump under way where it is, so its `完成回调` never runs.
    void 滑动左_页面next() { step(std::min(page() + 1, pageCount() - 1)); }
    void 滑动右_页面Last() { step(std::max(page() - 1, 0)); }

    /// Makes a page from the pager's `delegate`, by default after the others.
    ui::Item 添加一页(int 位置 = std::numeric_limits<int>::max());
    void 删除一页(int 位置);

private:
    bool wantsPan(const ui::Pan& pan) const;
    void drag(const ui::Pan& pan);
    void release(const ui::Pan& pan);
    void step(int index);

    /// A swipe is armed: from when the pager takes a pan until the snap after its release has ended.
    bool 触发手势() const { return dragging_ || (released_ != Release::None && snapping()); }

    /// Where the last release sent the pager, until a jump moves it.
    enum class Release { None, Turned, Back };

    ui::Gesture 拖动手势;
    bool dragging_ = false;
    Release released_ = Release::None;
    bool caughtMoving_ = false; ///< The finger came down while the last page change still played.
    Action jumpDone_;
};

} // namespace tavo
