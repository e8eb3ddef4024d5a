// Opens what a push notification is about when the user taps it.
#pragma once

#include "platform/lifetime.h"

#include <QString>

namespace tavo::极光推送监听 {

void listen(Lifetime& owner);

/// The id in a push's payload. Throws when the payload is not JSON or names none.
QString noticeIdOf(QString notification);

} // namespace tavo::极光推送监听
