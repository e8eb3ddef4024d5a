// The whole app in this process, on a desktop that the test scripts.
#pragma once

#include "app/application.h"
#include "driver/scripted_desktop.h"
#include "driver/user.h"

namespace tavo::test {

struct DeviceOptions {
    QString settingsFile;
    QString dataFolder;
    /// Whether the user agreement was accepted in an earlier run.
    bool agreed = true;
    Simulation simulation{};
};

class Device : public User {
public:
    explicit Device(const DeviceOptions& options);

    /// Besides the user's actions: "loaded" waits for the start-up load, and "setClock", "pick" and "toasts" reach the
    /// members below from another process.
    QVariant perform(const QString& action, const QVariantList& arguments) override;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the constructor makes it.
    DesktopHost& host() { return app_->host(); }

    ScriptedDesktop desktop;
    QStringList toasts;

private:
    std::optional<Application> app_;
    Lifetime lifetime_;
};

} // namespace tavo::test
