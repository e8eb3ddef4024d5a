// Connects a signal that is known only by name, as those of templates are, to a C++ callback.
#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace tavo::ui::detail {

/// The connection lasts as long as the sender.
void connectByName(QObject* sender, const char* signal, std::function<void(const QVariantList&)> callback);

/// Drops the connections of an object and of every object within it, for one that outlives those who made them.
void dropConnectionsWithin(QObject* root);

} // namespace tavo::ui::detail
