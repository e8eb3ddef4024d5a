/*
 * Turns template paths into items. A path leads to a compiled component kept on the window's
 * engine, and that component makes an item that is parented and marked before its creation
 * completes. Looking up by path needs a current Window, since the engine is taken from it.
 */
#include "toolkit/templates.h"

#include "toolkit/window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tavo::ui::detail {
namespace {

constexpr const char* instantiatedMark = "instantiated_";

/// Each template is compiled once and kept with the engine.
QQmlComponent& compiled(const QString& path, QQmlComponent::CompilationMode mode = QQmlComponent::PreferSynchronous) {
    QQmlEngine& engine = Window::instance().engine();
    // The path doubles as the object name, which makes the engine's own children the cache.
    auto* component = engine.findChild<QQmlComponent*>(path, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, QUrl("qrc:/Tavo/templates/" + path + ".qml"), mode, &engine);
        component->setObjectName(path);
    } else if (component->isLoading() && mode == QQmlComponent::PreferSynchronous) {
        // Asked for again synchronously, a template that is still compiling on the loader thread is finished while
        // this thread waits.
        component->loadUrl(component->url(), QQmlComponent::PreferSynchronous);
    }
    return *component;
}

} // namespace

void templateFault(const QString& message) {
    qFatal("%s", qUtf8Printable(message));
}

void compileAhead(const QString& templatePath) {
    compiled(templatePath, QQmlComponent::Asynchronous);
}

// A template that sets its own objectName keeps it; otherwise the last part of the path names the
// item, so "a/b" gives "b".
QQuickItem* instantiate(const QString& templatePath, QQuickItem* parent) {
    QQuickItem* item = instantiate(compiled(templatePath), parent);
    if (item->objectName().isEmpty())
        item->setObjectName(templatePath.section('/', -1));
    return item;
}

QQuickItem* instantiate(QQmlComponent& component, QQuickItem* parent) {
    // A component declared inside a template brings the context in which its bindings find that
    // template's ids; one loaded by path has none.
    QQmlContext* context = component.creationContext();
    if (!context)
        context = Window::instance().engine().rootContext();
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(context));
    if (!item)
        templateFault("Cannot create " + component.url().toString() + ": " + component.errorString());
    // Parents and mark are set before completeCreate, so code that runs on completion already
    // finds them.
    item->setParent(parent);
    item->setParentItem(parent);
    item->setProperty(instantiatedMark, true);
    component.completeCreate();
    return item;
}

bool wasInstantiated(const QQuickItem* item) {
    return item->property(instantiatedMark).toBool();
}

} // namespace tavo::ui::detail
