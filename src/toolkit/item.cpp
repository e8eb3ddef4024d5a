/*
 * Gives components access to template objects by name: finding them, reading and writing
 * properties, hearing signals, animating, adding and destroying. Object and owner are both held
 * weakly, so a handle may outlive either, and the methods test for a lost object before they touch
 * it. A tween lives in a helper child of the object that it moves, one for each property name, and
 * starting, stopping and asking about an animation all go through that child.
 */
#include "toolkit/item.h"

#include "platform/format.h"
#include "toolkit/cell.h"
#include "toolkit/component.h"
#include "toolkit/signal_relay.h"
#include "toolkit/templates.h"
#include "toolkit/tween.h"
#include "toolkit/window.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace tavo::ui {
namespace {

using detail::templateFault;

// Searches breadth first, so the shallowest match wins; the root itself is not considered. The
// queue grows while it is walked, hence the index.
QQuickItem* nearestNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> queue = root->childItems();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        queue += queue[i]->childItems();
    }
    return nullptr;
}

/// The tween of one property, kept as a child of the object that it moves.
class PropertyTween : public QObject {
public:
    // The cast rests on the name alone, so no other direct child may have a name that begins with
    // the prefix.
    static PropertyTween* of(QObject* item, const char* property) {
        return static_cast<PropertyTween*>(item->findChild<QObject*>(nameFor(property), Qt::FindDirectChildrenOnly));
    }

    PropertyTween(QObject* item, const char* property) : QObject(item) { setObjectName(nameFor(property)); }

    static bool isTween(const QObject* object) { return object->objectName().startsWith(prefix); }

    Lifetime lifetime;
    bool running = false;

private:
    static constexpr const char* prefix = "tween:";
    static QString nameFor(const char* property) { return QString(prefix) + property; }
};

using Setter = void (*)(QQuickItem*, double);

/// A plain item's own setter for the properties that tweens move most, which a write by name would reach through a
/// variant and the meta-object in every frame. None where a template declares a property of the same name.
Setter itemSetter(const QObject* object, const QMetaProperty& meta) {
    static const std::pair<const char*, Setter> setters[] = {
        {"scale", [](QQuickItem* item, double value) { item->setScale(value); }},
        {"opacity", [](QQuickItem* item, double value) { item->setOpacity(value); }},
        {"x", [](QQuickItem* item, double value) { item->setX(value); }},
        {"y", [](QQuickItem* item, double value) { item->setY(value); }},
    };
    if (!meta.isValid() || meta.enclosingMetaObject() != &QQuickItem::staticMetaObject || !object->isQuickItemType())
        return nullptr;
    for (const auto& [name, setter] : setters) {
        if (qstrcmp(meta.name(), name) == 0)
            return setter;
    }
    return nullptr;
}

void retireComponentsWithin(QQuickItem* item) {
    for (QQuickItem* child : item->childItems())
        retireComponentsWithin(child);
    for (QObject* child : QObjectList(item->children())) {
        if (auto* component = dynamic_cast<Component*>(child))
            detail::retire(*component);
    }
}

} // namespace

void detail::stopTweensWithin(QObject* root) {
    for (QObject* object : root->findChildren<QObject*>()) {
        if (PropertyTween::isTween(object)) {
            auto* tween = static_cast<PropertyTween*>(object);
            tween->lifetime.reset();
            // The stopped coroutine never reaches the line that clears this.
            tween->running = false;
        }
    }
}

Item::Item(QQuickItem* item, Component* owner) : object_(item), owner_(owner) {}

QQuickItem* Item::quickItem() const {
    return static_cast<QQuickItem*>(object_.data());
}

Component* Item::owner() const {
    return static_cast<Component*>(owner_.data());
}

Lifetime& Item::lifetime() const {
    return owner_ ? owner()->lifetime() : appLifetime();
}

Item Item::child(const QString& path) const {
    Item found = find(path);
    if (object_ && !found)
        templateFault(format("\"{0}\" has no object named \"{1}\"", name(), path));
    return found;
}

Item Item::find(const QString& path) const {
    QQuickItem* item = quickItem();
    // Each step takes the nearest match and does not go back: if the nearest "a" holds no "b",
    // then "a/b" is not found, even where another "a" has one.
    for (const QString& step : path.split('/'))
        item = item ? nearestNamed(item, step) : nullptr;
    return {item, owner()};
}

std::vector<Item> Item::children() const {
    std::vector<Item> items;
    if (object_) {
        for (QQuickItem* item : quickItem()->childItems())
            items.emplace_back(item, owner());
    }
    return items;
}

QString Item::name() const {
    return object_ ? object_->objectName() : QString();
}

void Item::setName(const QString& name) const {
    if (object_)
        object_->setObjectName(name);
}

QVariant Item::get(const char* property) const {
    if (!object_)
        return {};
    // An undeclared name would merely read as an invalid value, so the fault is looked for first.
    if (object_->metaObject()->indexOfProperty(property) < 0)
        templateFault(format("\"{0}\" has no property \"{1}\"", name(), property));
    return object_->property(property);
}

void Item::set(const char* property, const QVariant& value) const {
    // `setProperty` also fails when the value does not convert to the property's type, which is
    // why the message names the type.
    if (object_ && !object_->setProperty(property, value))
        templateFault(format("\"{0}\" has no property \"{1}\" for a {2}", name(), property, value.typeName()));
}

void Item::call(const char* method) const {
    if (object_ && !QMetaObject::invokeMethod(object_, method))
        templateFault(format("\"{0}\" has no function \"{1}\"", name(), method));
}

void Item::on(const char* signal, Action callback) const {
    on(signal, [callback = std::move(callback)](const QVariantList&) { callback(); });
}

void Item::on(const char* signal, std::function<void(const QVariantList&)> callback) const {
    if (object_)
        detail::connectByName(object_, signal, lifetime().guard(std::move(callback)));
}

bool Item::shown() const {
    return object_ && quickItem()->isVisible();
}

void Item::setVisible(bool visible) const {
    if (object_)
        quickItem()->setVisible(visible);
}

bool Item::enabled() const {
    return object_ && quickItem()->isEnabled();
}

void Item::setEnabled(bool enabled) const {
    if (object_)
        quickItem()->setEnabled(enabled);
}

QRectF Item::geometry() const {
    // Scale and rotation are left out: the size is the item's own, before any transform.
    return object_ ? QRectF(quickItem()->position(), quickItem()->size()) : QRectF();
}

QPointF Item::fromCanvas(QPointF canvas) const {
    return object_ ? quickItem()->mapFromScene(canvas) : canvas;
}

void Item::animate(const char* property, double to, Duration time, Action done, Ease ease) const {
    if (!object_)
        return;
    PropertyTween* slot = PropertyTween::of(object_, property);
    if (!slot)
        slot = new PropertyTween(object_, property);
    // Ends the tween before it, whose `done` then never runs, and leaves the property where it had
    // got to. `running` is set before the start, so a coroutine that finishes at once can leave it
    // false.
    slot->lifetime.reset();
    slot->running = true;
    // Looked up once: a tween writes its property in every frame, for every item that it moves.
    const QMetaProperty meta = object_->metaObject()->property(object_->metaObject()->indexOfProperty(property));
    const Setter setter = itemSetter(object_, meta);
    // Takes copies of the handle and of the name, since neither need outlive this call. The start
    // value is read as the tween begins: one from 0 to 1 that is replaced at 0.4 goes on from 0.4.
    slot->lifetime.start([=, *this, name = QByteArray(property), alive = lifetime().alive()]() -> Task<> {
        co_await tween(
            get(name).toDouble(), to, time,
            [&](double value) {
                if (!object_)
                    return;
                // The direct setter comes first, then the property looked up above. Only if that
                // is missing or refuses the value does the write by name follow, which reports the
                // fault.
                if (setter)
                    setter(static_cast<QQuickItem*>(object_.data()), value);
                else if (!meta.isValid() || !meta.write(object_, value))
                    set(name, value);
            },
            ease);
        // Cleared first, so that `done` does not find the property still animating. If the owner
        // has gone, `done` is left out.
        slot->running = false;
        if (done && alive)
            done();
    });
}

void Item::stopAnimation(const char* property) const {
    if (PropertyTween* slot = object_ ? PropertyTween::of(object_, property) : nullptr) {
        slot->lifetime.reset();
        slot->running = false;
    }
}

bool Item::animating(const char* property) const {
    const PropertyTween* slot = object_ ? PropertyTween::of(object_, property) : nullptr;
    return slot && slot->running;
}

Item Item::add(const QString& templatePath) const {
    return {object_ ? detail::instantiate(templatePath, quickItem()) : nullptr, owner()};
}

Item Item::stamp(const char* property) const {
    if (!object_)
        return {};
    auto* component = get(property).value<QQmlComponent*>();
    if (!component)
        templateFault(format("\"{0}\" holds no Component in \"{1}\"", name(), property));
    return {detail::instantiate(*component, quickItem()), owner()};
}

void Item::clear() const {
    // `children` returns a list of its own, so destroying an item does not disturb the loop. What
    // the template itself declares stays.
    for (const Item& item : children()) {
        if (item && detail::wasInstantiated(item.quickItem()))
            item.destroy();
    }
}

void Item::setIndex(int index) const {
    if (!object_ || !quickItem()->parentItem())
        return;
    // The place is counted without the item itself. With A, B, C, D, moving A to 2 leaves B, C, D
    // and stacks it before D, which gives B, C, A, D. An index below zero means first, one beyond
    // the end means last.
    QList<QQuickItem*> siblings = quickItem()->parentItem()->childItems();
    siblings.removeOne(quickItem());
    if (index < siblings.size())
        quickItem()->stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        quickItem()->stackAfter(siblings.last());
}

void Item::destroy() const {
    QQuickItem* item = quickItem();
    if (!item)
        return;
    retireComponentsWithin(item);
    if (detail::waitsForTheNextPage(item))
        return;
    // `deleteLater` waits for the event loop. Until then the item is hidden and moved out of its
    // parent, where lookups and `setIndex` would still count it.
    item->setVisible(false);
    item->setParentItem(Window::instance().discarded());
    item->deleteLater();
}

} // namespace tavo::ui
