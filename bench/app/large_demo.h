// The whole app on a new phone, with the large demo enterprise's services on a thread of their own.
#pragma once

#include "journey/device.h"
#include "services/local_services.h"

#include <QTemporaryDir>

namespace tavo::bench {

struct LargeDemo {
    /// Leaves the app on its login page.
    LargeDemo();

    /// As the owner, who sees every order and bill.
    void fillLoginForm();
    /// Leaves the app at rest on the home page.
    void logIn();

    /// Where a finger would tap the object, once it is within reach.
    QPointF placeOf(const QString& query) { return user.perform("target", {query}).toPointF(); }

    QTemporaryDir folder;
    services::LocalServices server;
    test::Device user;
};

} // namespace tavo::bench
