// Tabs over a pager with a recycling list on each page.
#pragma once

#include "shell/tabs.h"
#include "toolkit/list.h"

namespace tavo {

/// Each page of the template's `Pager` is a `List`, or holds one named "列表". A list is first filled when it is about
/// to come into view, and starts from the top whenever its tab is switched to. Nothing shows before the first `refill`.
/// A page may also be an inactive `Loader` of such a page: it is made when its list is first needed, as its tab is
/// tapped or a swipe begins beside it, and then kept, with where it is scrolled to.
class TabbedLists : public Tabs {
public:
    TabbedLists(const ui::Item& bar, const ui::Item& pager, std::function<qsizetype(int tab)> rowCount);

    /// Each new cell is a `T(parent, arguments..., tab)`: two lists are in view during a swipe, so a cell reads the
    /// rows of its own tab and not those of `current()`. Cells that differ by tab are set through `list`.
    template <std::derived_from<ui::Cell> T, typename... Arguments>
    void setCells(Arguments... arguments) {
        setUp_ = [arguments...](ui::List& list, int tab) { list.setCells<T>(arguments..., tab); };
        for (int tab = 0; tab < count(); ++tab) {
            if (lists_.at(tab))
                setUp_(*lists_[tab], tab);
        }
    }

    /// Makes the tab's page if it is still to be made.
    ui::List& list(int tab);

    /// Shows the rows anew, from the top.
    void refill();
    /// Shows the rows anew and stays where each list is scrolled to.
    void refresh();
    /// The same for one tab.
    void refresh(int tab);

    /// Titles each tab with its object name and the number of its rows: "全部(12)".
    void showCounts() const;

    /// Appends a tab from the bar's `delegate` and a page from the pager's, and gives the page's list.
    ui::List& add(const QString& title);
    /// Removes what `add` has made.
    void clear();

private:
    ui::List& adoptList(const ui::Item& page);
    static std::shared_ptr<ui::List> listOn(const ui::Item& page);
    bool filled(int tab) const { return lists_[tab] && lists_[tab]->get("count").toInt() >= 0; }
    void fill(int tab) { list(tab).refill(rowCount_(tab)); }

    std::function<qsizetype(int)> rowCount_;
    std::vector<std::shared_ptr<ui::List>> lists_; ///< Null for a page still to be made.
    std::function<void(ui::List&, int tab)> setUp_;
};

} // namespace tavo
