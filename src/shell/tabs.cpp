/*
 * Keeps the toggles and the pager in step, with the pager's page as the one that counts. A toggle
 * turned on selects its page, and a page change, by swipe or by code, turns on its toggle
 * silently, so the two do not set each other off.
 */
#include "shell/tabs.h"

#include <QQuickItem>

namespace tavo {

Tabs::Tabs(const ui::Item& bar, const ui::Item& pager) : bar_(bar), pager_(pager) {
    for (const ui::Item& item : bar_.children()) {
        if (item.quickItem()->property("checkable").toBool())
            adopt(item);
    }
    changed().listen(bar_.lifetime(), [this](int page) {
        if (page < count())
            tabs_[page].setOnSilently(true);
    });
}

void Tabs::adopt(const ui::Toggle& tab) {
    // Captured for good below, so tabs may be removed only from the end.
    const int index = count();
    tabs_.push_back(tab);
    tab.setOnSilently(index == current());
    tab.onChanged([this, index](bool on) {
        if (on && index != current())
            select(index, true);
    });
}

ui::Item Tabs::add(const QString& title) {
    const ui::Toggle tab = bar_.stamp();
    tab.setName(title);
    tab.setText(title);
    adopt(tab);
    return pager_.添加一页();
}

void Tabs::clear() {
    bar_.clear();
    pager_.content().clear();
    // Read after the clearing, so that the tabs of the remaining pages stay.
    tabs_.resize(pager_.总页面数());
    pager_.rewind();
}

} // namespace tavo
