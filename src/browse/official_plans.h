// Keeps the configuration's copy of the official wedding plans fresh.
#pragma once

#include "platform/task.h"

namespace tavo {

/// Fetches them, unless the copy is under two days old and has as many as the login reported. A failure is thrown.
Task<> Get官方婚礼方案();

} // namespace tavo
