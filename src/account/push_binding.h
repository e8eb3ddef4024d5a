// Whether the server sends the enterprise's push messages to this device.
#pragma once

#include "platform/task.h"

#include <QString>

namespace tavo {

/// The user's choice, as last confirmed by the server.
bool enterpriseMessagesOn();

/// Binds or unbinds this device, and stores the choice if the server confirms it.
Task<> switchEnterpriseMessages(bool on);

/// Binds the push id to this device; "" removes the binding. Gives whether the server confirmed it, and throws when
/// the request fails.
Task<bool> 关闭极光ID与我的设备关联(QString jgid);

} // namespace tavo
