// Pages side by side, of which one is in view. It moves and snaps; its user decides which gestures move it.
#pragma once

#include "platform/event.h"
#include "toolkit/item.h"

namespace tavo::ui {

/// Stands behind a template's `Pager`. The pages are the children of `content()`, each as large as the pager.
class Pager : public Item {
public:
    static constexpr Duration snapTime = 250ms;

    Pager(const Item& item) : Item(item) {}

    /// Raised by every `goTo`, with the page.
    Event<int> pageChanged;

    Item content() const { return child("Content"); }
    int pageCount() const { return static_cast<int>(content().children().size()); }
    int page() const { return page_; }

    /// How far the view has been dragged past the current page, in page widths: above 0 towards the next.
    double offset() const { return get("position").toDouble() - page_; }
    bool snapping() const { return animating("position"); }

    /// Follows a finger that has moved `distance` to the right, as far as there are pages.
    void dragBy(double distance) const;
    void goTo(int page, bool animated, Action done = {});
    void snapBack(Action done = {}) const { animate("position", page_, snapTime, std::move(done)); }
    /// Back to the start without raising anything, for when the pages are made anew.
    void rewind();

private:
    int page_ = 0;
};

} // namespace tavo::ui
