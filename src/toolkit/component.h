// The behaviour behind a template: a page, a card, a popup or a cell.
#pragma once

#include "toolkit/controls.h"

#include <QObject>

namespace tavo::ui {

class Component;

namespace detail {
void begin(Component& component);
void retire(Component& component);
} // namespace detail

/// A component belongs to its root object and goes with it, so it is made by `create` and never deleted by hand.
/// Whoever may outlive it refers to it through a `QPointer`.
class Component : public QObject {
public:
    Item root() const { return root_; }
    Item child(const QString& path) const { return root_.child(path); }

    /// Ends with the component. Its tasks and guarded callbacks never run afterwards.
    Lifetime& lifetime() { return lifetime_; }

    /// False from the moment that the component is destroyed, although its deletion comes a little later.
    bool alive() const { return !retired_; }

    void destroy() { root_.destroy(); }

    /// Starts a task, or a coroutine lambda, that is cancelled when the component goes.
    void start(auto task) { lifetime_.start(std::move(task)); }

    /// Makes a callback safe to hand to something that may outlive the component.
    auto guard(auto callback) const { return lifetime_.guard(std::move(callback)); }

protected:
    /// Instantiates a template within `parent`.
    Component(const Item& parent, const QString& templatePath);
    /// Takes charge of an object that is already there, within a larger template.
    explicit Component(const Item& root);

    /// Runs whenever the root comes to be shown, the first time right after construction.
    virtual void onShow() {}
    /// Runs whenever it stops being shown, also by being destroyed.
    virtual void onHide() {}
    /// Runs once at the end, after the tasks have been cancelled and while the handles still work.
    virtual void onDestroy() {}

private:
    friend void detail::begin(Component&);
    friend void detail::retire(Component&);

    void followVisibility();

    Lifetime lifetime_;
    Item root_;
    bool shown_ = false;
    bool retired_ = false;
};

template <std::derived_from<Component> T, typename... Arguments>
T& create(Arguments&&... arguments) {
    T& component = *new T(std::forward<Arguments>(arguments)...);
    detail::begin(component);
    return component;
}

} // namespace tavo::ui
