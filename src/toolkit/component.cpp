/*
 * Drives a component's callbacks from its root's visibility, from `begin` after construction until
 * `retire`, which ends its tasks first.
 */
#include "toolkit/component.h"

#include "toolkit/templates.h"
#include "toolkit/window.h"

#include <QQuickItem>

namespace tavo::ui {

Component::Component(const Item& parent, const QString& templatePath)
    : Component((parent ? parent : Item(Window::instance().discarded(), nullptr)).add(templatePath)) {
    // A component goes before its root only when its constructor has thrown. The root would then block the screen.
    connect(this, &QObject::destroyed, [root = Item(root_.quickItem(), nullptr)] { root.destroy(); });
}

Component::Component(const Item& root) : QObject(root.quickItem()), root_(root.quickItem(), this) {}

void Component::followVisibility() {
    const bool shown = !retired_ && root_.shown();
    // The new state is stored before the callback runs, so a repeated signal does nothing.
    if (std::exchange(shown_, shown) != shown)
        runLogged([&] { shown ? onShow() : onHide(); });
}

void detail::begin(Component& component) {
    QObject::connect(component.root_.quickItem(), &QQuickItem::visibleChanged, &component,
                     [&component] { component.followVisibility(); });
    // Called once the constructors are done, so that the virtual `onShow` reaches the subclass.
    component.followVisibility();
}

void detail::retire(Component& component) {
    if (std::exchange(component.retired_, true))
        return;
    component.lifetime_.end();
    // With `retired_` set, this counts as hidden: a shown component gets `onHide` before
    // `onDestroy`.
    component.followVisibility();
    runLogged([&] { component.onDestroy(); });
}

} // namespace tavo::ui
