// A row of tabs over a swipe pager, each following the other.
#pragma once

#include "shell/swipe_pager.h"
#include "toolkit/controls.h"

namespace tavo {

/// The tabs are the checkable children of `bar`, in the order of the pager's pages.
class Tabs {
public:
    Tabs(const ui::Item& bar, const ui::Item& pager);

    /// Raised with the page that a tap, a swipe or `select` has brought into view.
    Event<int>& changed() { return pager_.页面变动回调; }

    int current() const { return pager_.当前的孩子索引(); }
    int count() const { return static_cast<int>(tabs_.size()); }
    ui::Toggle tab(int index) const { return tabs_.at(index); }
    ui::Item page(int index) const { return pager_.content().children().at(index); }
    手势滑动组件& pager() { return pager_; }

    /// Raises `changed` even for the page that is in view.
    void select(int index, bool animated = false) { pager_.页面Jump(index, animated); }

    /// Appends a tab from the bar's `delegate` and a page from the pager's, and gives the page.
    ui::Item add(const QString& title);
    /// Removes what `add` has made.
    void clear();

private:
    void adopt(const ui::Toggle& tab);

    ui::Item bar_;
    手势滑动组件 pager_;
    std::vector<ui::Toggle> tabs_;
};

} // namespace tavo
