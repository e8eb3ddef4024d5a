#include "data/stored_password.h"

#include "data/game_manager.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/secrets.h"

namespace tavo {

Task<QString> storedPassword() {
    const QString phone = GameManager::Sl实例->用户账号();
    if (phone.isEmpty())
        co_return {};
    co_return co_await secrets::read(phone);
}

Task<> forgetStoredPassword() {
    try {
        co_await secrets::remove(GameManager::Sl实例->用户账号());
    } catch (const Error& error) {
        logError(messageOf(error));
    }
}

} // namespace tavo
