// A window with the desktop host on a scripted desktop, and the receiver of its messages.
#pragma once

#include "data/game_manager.h"
#include "driver/scripted_desktop.h"
#include "driver/user.h"
#include "host/desktop_host.h"
#include "services/local_services.h"
#include "shell/device.h"
#include "shell/native_receiver.h"
#include "support/test.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <QTemporaryDir>

namespace tavo::test {

class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override { appLifetime().reset(); }

    /// Starts the local services, and sets both storage clients up as a login does.
    services::LocalServices& connect();

    QTemporaryDir folder;
    std::optional<services::LocalServices> services;
    GameManager game;
    ui::Window window{screenSize()};
    ScriptedDesktop desktop;
    std::optional<DesktopHost> host;
    自己写的安卓调用 receiver;
    QStringList toasts;
    User user;
    Lifetime page;
};

} // namespace tavo::test
