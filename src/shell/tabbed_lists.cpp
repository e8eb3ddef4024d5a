/*
 * Keeps one entry in `lists_` for each tab, at the same index, and null while the page is an
 * inactive loader. Filling goes through `list`, which makes such a page on demand. A tab change
 * fills the new tab, and the start of a swipe fills both neighbours, since either may come into
 * view.
 */
#include "shell/tabbed_lists.h"

#include "platform/format.h"

#include <QQuickItem>

namespace tavo {

TabbedLists::TabbedLists(const ui::Item& bar, const ui::Item& pages, std::function<qsizetype(int)> rowCount)
    : Tabs(bar, pages), rowCount_(std::move(rowCount)) {
    for (const ui::Item& page : pager().content().children()) {
        // The empty entry keeps the later lists at the index of their tab.
        if (page.quickItem()->inherits("QQuickLoader") && !page.get("active").toBool())
            lists_.emplace_back();
        else
            adoptList(page);
    }
    changed().listen(bar.lifetime(), [this](int tab) { fill(tab); });
    pager().滑动开始.listen(bar.lifetime(), [this] {
        // At tab 0 of 3 only tab 1 is filled; at tab 1, both 0 and 2.
        for (const int neighbour : {current() - 1, current() + 1}) {
            if (neighbour >= 0 && neighbour < count())
                fill(neighbour);
        }
    });
}

ui::List& TabbedLists::adoptList(const ui::Item& page) {
    return *lists_.emplace_back(listOn(page));
}

std::shared_ptr<ui::List> TabbedLists::listOn(const ui::Item& page) {
    const ui::Item inner = page.find("列表");
    return std::make_shared<ui::List>(inner ? inner : page);
}

ui::List& TabbedLists::list(int tab) {
    std::shared_ptr<ui::List>& list = lists_.at(tab);
    if (!list) {
        const ui::Item loader = page(tab);
        loader.set("active", true);
        // Counts on the loader having its child as soon as `active` is set.
        list = listOn(loader.children().at(0));
        // Empty until `setCells` has run, which then sets up the lists that exist by that time.
        if (setUp_)
            setUp_(*list, tab);
    }
    return *list;
}

void TabbedLists::refill() {
    for (int tab = 0; tab < count(); ++tab) {
        // Tabs not yet visited are left out, so their pages stay unmade until needed.
        if (tab == current() || filled(tab))
            fill(tab);
    }
}

void TabbedLists::refresh() {
    for (int tab = 0; tab < count(); ++tab)
        refresh(tab);
}

void TabbedLists::refresh(int tab) {
    // A hidden tab that was never filled needs nothing: switching to it fills it.
    if (filled(tab))
        list(tab).refresh(rowCount_(tab));
    else if (tab == current())
        fill(tab);
}

void TabbedLists::showCounts() const {
    for (int index = 0; index < count(); ++index)
        tab(index).setText(format("{0}({1})", tab(index).name(), rowCount_(index)));
}

ui::List& TabbedLists::add(const QString& title) {
    return adoptList(Tabs::add(title));
}

void TabbedLists::clear() {
    // Must come first, as it lowers `count()`: with 2 tabs left of 5, the last 3 lists go.
    Tabs::clear();
    // A destroyed page lingers until the current event is over, and may call into its list meanwhile.
    for (; std::ssize(lists_) > count(); lists_.pop_back()) {
        // The empty lambda holds the list through its capture until the item is destroyed.
        if (lists_.back())
            QObject::connect(lists_.back()->quickItem(), &QObject::destroyed, [kept = lists_.back()] {});
    }
}

} // namespace tavo
