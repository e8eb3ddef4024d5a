// Makes objects from the packaged QML templates.
#pragma once

#include <QString>

class QQmlComponent;
class QQuickItem;

namespace tavo::ui::detail {

/// Code and template disagree. That is a fault of the program, never of its input, so it ends the program.
[[noreturn]] void templateFault(const QString& message);

/// Starts compiling a template on the engine's loader thread, so that the main thread can do other work meanwhile.
/// Whatever makes it first waits for the rest.
void compileAhead(const QString& templatePath);

QQuickItem* instantiate(const QString& templatePath, QQuickItem* parent);
QQuickItem* instantiate(QQmlComponent& component, QQuickItem* parent);

/// Whether the item came from `instantiate`, and not from its parent's own template.
bool wasInstantiated(const QQuickItem* item);

} // namespace tavo::ui::detail
