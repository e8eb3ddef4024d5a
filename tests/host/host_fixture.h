// A window with the desktop host on a scripted desktop, and the receiver of its messages.
#pragma once

#include "data/game_manager.h"
#include "driver/scripted_desktop.h"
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

    /// Starts the local services, and sets both storage clients up as a login does.
    services::LocalServices& connect();

    /// The newest open dialog of that name; an empty handle when there is none.
    ui::Item dialog(const QString& name = "对话框") const;
    QString textOf(const QString& part, const QString& dialogName = "对话框") const;

    /// With real input, and long enough afterwards for a dialog to have answered and gone.
    void tap(const ui::Item& item);
    void tap(QPointF point);
    void pressBack();

    QTemporaryDir folder;
    std::optional<services::LocalServices> services;
    GameManager game;
    ui::Window window{{390, 844}};
    ScriptedDesktop desktop;
    std::optional<DesktopHost> host;
    自己写的安卓调用 receiver;
    QStringList toasts;
    Lifetime page;
};

} // namespace tavo::test
