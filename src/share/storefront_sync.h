// Publishes the storefront to the mini program.
#pragma once

#include "platform/task.h"

namespace tavo {

/// Works out `全部同步完成` from the storefront's flags and those of its plans.
void updateSyncState();

/// Saves every plan as synced, deletes the media that belong to none, and submits the storefront, behind a waiting
/// overlay. False after any failure. It deletes, so the plans must have been loaded.
Task<bool> publishStorefront();

} // namespace tavo
