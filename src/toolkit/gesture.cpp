/*
 * Adds a gesture's state to the window's router when it is made and marks it unregistered when it
 * ends, so that a router still holding the state skips it.
 */
#include "toolkit/gesture.h"

#include "toolkit/gesture_router.h"
#include "toolkit/window.h"

#include <QtMath>

namespace tavo::ui {

double Pan::speed() const {
    return std::hypot(velocity.x(), velocity.y());
}

double Pan::angle() const {
    return qRadiansToDegrees(std::abs(std::atan2(total().y(), total().x())));
}

Gesture::Gesture(Item view, Handlers handlers) : state_(std::make_shared<State>()) {
    state_->ownerAlive = view.lifetime().alive();
    state_->view = std::move(view);
    state_->handlers = std::move(handlers);

    auto& gestures = Window::instance().gestures().gestures_;
    // The destructor leaves its entry in the list, so ended ones are swept here.
    std::erase_if(gestures, [](const auto& other) { return !other->active(); });
    gestures.push_back(state_);
}

Gesture::~Gesture() {
    state_->registered = false;
    state_->tapWait.end();
}

} // namespace tavo::ui
