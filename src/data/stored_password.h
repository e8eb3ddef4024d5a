// The password that the credential store keeps under the login phone, for logging in unaided.
#pragma once

#include "platform/task.h"

#include <QString>

namespace tavo {

/// Null when there is none.
Task<QString> storedPassword();

/// A failure is only logged, so that it never keeps the user from leaving.
Task<> forgetStoredPassword();

} // namespace tavo
