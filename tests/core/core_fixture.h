// The fixtures of data and link: one device by itself, and one device with the local services to talk to.
#pragma once

#include "data/enterprise.h"
#include "data/game_manager.h"
#include "link/live_sync.h"
#include "link/start_sockets.h"
#include "recorded_screens.h"
#include "services/demo/demo.h"
#include "services/local_services.h"
#include "support/seeded.h"
#include "support/test.h"

#include <QTemporaryDir>

namespace tavo::test {

namespace demo = services::demo;

/// The app's data and recorded screens. There is no link: socket messages are dropped.
class DeviceTest : public testing::Test {
protected:
    ~DeviceTest() override { appLifetime().reset(); }

    /// Sets the user, the role and the member list as a login to the demo enterprise would.
    void actAs(const demo::Account& account = demo::owner);

    RecordedScreens shown;
    GameManager game;
};

/// The same with a link, and the local services holding the demo accounts.
class CoreTest : public DeviceTest {
protected:
    static constexpr const char* password = demoPassword;

    CoreTest();
    ~CoreTest() override { appLifetime().reset(); }

    /// Connects and waits for the greeting.
    void connect();

    /// Connects and logs in as a member, with the member list filled. What was recorded on the way is forgotten.
    void logIn(const demo::Account& account = demo::owner);

    /// Waits until the server has received all that was queued so far.
    void flush();

    /// The texts of the frames of this kind that the server has received, after a `flush`.
    QStringList sent(AgreementType kind);
    std::vector<企业版Socket通讯内容Json> announced();

    QTemporaryDir folder;
    services::LocalServices server;
    StartSockets link;
};

} // namespace tavo::test
