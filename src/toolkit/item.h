// A handle to an object of a template. Once the object is gone the handle is inert: it reads as empty and ignores
// writes.
#pragma once

#include "platform/frame_clock.h"
#include "platform/lifetime.h"

#include <QEasingCurve>
#include <QPointer>
#include <QRectF>
#include <QVariant>

#include <vector>

class QQuickItem;

namespace tavo::ui {

class Component;

using Ease = QEasingCurve::Type;

class Item {
public:
    Item() = default;
    Item(QQuickItem* item, Component* owner);

    explicit operator bool() const { return !object_.isNull(); }
    bool operator==(const Item& other) const { return object_ == other.object_; }

    /// The nearest descendant with this `objectName`; "a/b" is b within a. A missing one is a fault of the template.
    Item child(const QString& path) const;
    /// The same for an object that need not be there.
    Item find(const QString& path) const;
    std::vector<Item> children() const;

    QString name() const;
    void setName(const QString& name) const;

    /// Any property that the template declares. A missing one is a fault of the template.
    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    /// Calls a function or emits a signal that takes no arguments.
    void call(const char* method) const;

    /// Runs the callback on each emission of a signal ("clicked", "textChanged") while the owning component lives.
    void on(const char* signal, Action callback) const;
    void on(const char* signal, std::function<void(const QVariantList& arguments)> callback) const;

    /// Whether the object and all of its ancestors are visible.
    bool shown() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }

    bool enabled() const;
    void setEnabled(bool enabled) const;

    /// In canvas units, within the parent, with y pointing down.
    QRectF geometry() const;
    double width() const { return geometry().width(); }
    double height() const { return geometry().height(); }
    QPointF fromCanvas(QPointF canvas) const;

    /// Tweens a number property, in place of any tween that it has. `done` runs only if this one reaches its end.
    void animate(const char* property, double to, Duration time, Action done = {}, Ease ease = Ease::OutQuad) const;
    void stopAnimation(const char* property) const;
    bool animating(const char* property) const;

    /// Appends an instance of a packaged template.
    Item add(const QString& templatePath) const;
    /// Appends an instance of the `Component` that this object holds in a property.
    Item stamp(const char* property = "delegate") const;
    /// Destroys what `add`, `stamp` and `create` have put directly into this object.
    void clear() const;
    /// Moves the object to this place among its siblings.
    void setIndex(int index) const;

    /// Ends every component within and takes the object off the screen. It is deleted after the current event.
    void destroy() const;

    /// The lifetime of the component that this handle came from.
    Lifetime& lifetime() const;
    QQuickItem* quickItem() const;

protected:
    Component* owner() const;

private:
    QPointer<QObject> object_;
    QPointer<QObject> owner_;
};

namespace detail {
/// Ends every tween that moves the object or one of its children, leaving each property where it is.
void stopTweensWithin(QObject* root);
} // namespace detail

} // namespace tavo::ui
