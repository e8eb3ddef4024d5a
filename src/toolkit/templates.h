// Makes objects from the packaged QML templates.
#pragma once

#include <QString>

class QQmlComponent;
class QQuickItem;

namespace tavo::ui::detail {

/// Code and template disagree. That is a fault of the program, never of its input, so it ends the program.
[[noreturn]] void templateFault(const QString& message);

/// Starts compiling a template on the engine's loader thread, which reads and parses it while the main thread does
/// other work. What needs the main thread (an import's plugin) waits for it; whatever makes the template first waits
/// for the rest.
void compileAhead(const QString& templatePath);

QQuickItem* instantiate(const QString& templatePath, QQuickItem* parent);
QQuickItem* instantiate(QQmlComponent& component, QQuickItem* parent);

/// Whether the item came from `instantiate`, and not from its parent's own template.
bool wasInstantiated(const QQuickItem* item);

} // namespace tavo::ui::detail
