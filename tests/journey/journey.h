// The fixture of tests that use the real pages against the local services.
#pragma once

#include "journey/other_device.h"
#include "platform/date_time.h"
#include "services/demo/demo.h"
#include "services/local_services.h"
#include "support/seeded.h"
#include "support/test.h"

#include <QTemporaryDir>

#include <list>

class QQuickItem;

namespace tavo::test {

namespace demo = services::demo;

/// Starts with the demo enterprise. For one without orders and bills, derive with `Journey(Seed::Accounts)`.
class Journey : public testing::Test {
protected:
    using Seed = services::Seed;

    static constexpr const char* password = demoPassword;

    explicit Journey(Seed seed = Seed::Demo);
    /// Services started as these options say.
    explicit Journey(const services::Options& options);
    ~Journey() override;

    /// Starts the app in this process, where the test can also look at its data. Once a test.
    Device& start(const QString& name = "phone", bool agreed = true, const Simulation& simulation = {});
    /// Starts it in another process. Under the name of a device that has quit, that device starts again.
    OtherDevice& startOther(const QString& name = "other", bool agreed = true);
    void quit(OtherDevice& device);

    /// Fills the login form and sends it.
    static void submitLogin(User& user, const QString& phone, const QString& withPassword = password);

    /// Logs in and lets each attempt of the start-up load fail, up to the dialog after the last. False if any is
    /// missing.
    [[nodiscard]] static bool logInWhileLoadsFail(User& user, const demo::Account& account = demo::owner);

    /// Start a device, log in and wait for the main page with its data.
    Device& logIn(const demo::Account& account = demo::owner);
    OtherDevice& logInOther(const demo::Account& account, const QString& name = "other");

    /// Sets the wall clock of the devices that run, and of those started later.
    void setClock(DateTime now);

    /// How many objects of this name the page in front holds, shown or not: what it has made.
    static qsizetype made(const char* name);
    /// The objects of this name in the window that are shown, in a fixed order: a row's or card's objects, to tell
    /// whether the next page takes them.
    static QList<QQuickItem*> shownObjects(const char* name);

    /// The data folder of the device with this name.
    QString folderOf(const QString& name = "phone") const { return folder.filePath(name); }

    QTemporaryDir folder;
    services::LocalServices server;

private:
    std::optional<DateTime> clock_;
    std::optional<Device> device_;
    std::list<OtherDevice> others_;
};

} // namespace tavo::test
