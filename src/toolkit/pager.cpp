/*
 * Moves the view between pages through the template's `position`, which counts in pages.
 */
#include "toolkit/pager.h"

namespace tavo::ui {

void Pager::dragBy(double distance) const {
    stopAnimation("position");
    // A drag of 100 to the right in a pager 400 wide lowers the position by 0.25.
    const double position = get("position").toDouble() - distance / std::max(width(), 1.0);
    set("position", std::clamp<double>(position, 0, std::max(pageCount() - 1, 0)));
}

void Pager::rewind() {
    page_ = 0;
    stopAnimation("position");
    set("position", 0);
}

void Pager::goTo(int page, bool animated, Action done) {
    page_ = page;
    if (animated) {
        snapBack(std::move(done));
    } else {
        stopAnimation("position");
        set("position", page);
    }
    pageChanged(page);
}

} // namespace tavo::ui
