// What an account without a usable enterprise may ask of the server. A request that fails throws.
#pragma once

#include "platform/task.h"

#include <QString>

namespace tavo {

struct JoinApplication {
    QString enterprise;
    QString name;
    bool refused = false;
};

/// None when the user has applied nowhere.
Task<std::optional<JoinApplication>> fetchJoinApplication();

/// Applies, and tells the enterprise's administrators. Gives the server's reason when it refuses.
Task<std::optional<QString>> applyToJoin(JoinApplication application);

Task<> withdrawJoinApplication(bool tellAdministrators);

/// Removes every member of the user's own enterprise, the user included.
Task<> dissolveEnterprise();

} // namespace tavo
