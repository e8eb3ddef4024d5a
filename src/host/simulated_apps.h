// Stands in for the apps that a desktop lacks: WeChat, the package installer and the system settings.
#pragma once

#include "host/method_table.h"
#include "host/outbox.h"
#include "host/simulation.h"
#include "platform/native.h"

namespace tavo {

/// The outbox kinds are "open-mini-program", "share-mini-program" and "share-text".
void addWeChatMethods(NativeMethods& methods, Outbox& outbox, const Simulation& simulation);

/// Lets the app turn a file's path into the content address by which another app may read it.
void addFileProviderMethods(NativeMethods& methods);

/// What the system would have opened: the kind "install" or "notification-settings". A package is never run.
/// Throws for any other intent, as a phone does that has no app for it.
Handover handoverOf(const native::Intent& intent);

} // namespace tavo
