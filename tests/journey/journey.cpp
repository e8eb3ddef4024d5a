/*
 * Starts devices against one set of local services and takes them through login. One device can
 * live in this process and others in processes of their own; each gets the same settings file but
 * a data folder after its name. The wall clock is remembered here, so that devices started later
 * agree with those already running.
 */
#include "journey/journey.h"

#include "shell/ui_manager.h"
#include "toolkit/window.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {

Journey::Journey(Seed seed) : Journey(seeded(seed)) {}

// The services store their data inside the temporary folder, which is declared before them and so
// outlives them.
Journey::Journey(const services::Options& options) : server(folder.filePath("services"), options) {}

Journey::~Journey() = default;

Device& Journey::start(const QString& name, bool agreed, const Simulation& simulation) {
    return device_.emplace(DeviceOptions{server.settingsPath(), folderOf(name), agreed, simulation});
}

OtherDevice& Journey::startOther(const QString& name, bool agreed) {
    // The list keeps references to its devices valid while others are added or removed.
    return others_.emplace_back(DeviceOptions{server.settingsPath(), folderOf(name), agreed}, clock_);
}

void Journey::quit(OtherDevice& device) {
    // Devices are told apart by address. Removing one runs its destructor, which waits for the
    // process to end, and leaves the caller's reference unusable.
    others_.remove_if([&](const OtherDevice& other) { return &other == &device; });
}

void Journey::submitLogin(User& user, const QString& phone, const QString& withPassword) {
    user.type("账号inp", phone);
    user.type("密码inp", withPassword);
    // A tap toggles the box, so it is tapped only while unticked.
    if (!user.property("同意协议", "checked").toBool())
        user.tap("同意协议");
    user.tap("登录");
}

bool Journey::logInWhileLoadsFail(User& user, const demo::Account& account) {
    submitLogin(user, account.phone);
    // Failures 1 to 3 each announce a retry after five seconds, and the wait lets that retry
    // begin. The fourth failure brings the dialog instead.
    for (int failure = 1; failure < 4; ++failure) {
        if (!user.sees(format("失败{0} 次，5秒后重试....", failure)))
            return false;
        user.wait(5s);
    }
    return user.sees("网络连接失败,请检查网络！");
}

Device& Journey::logIn(const demo::Account& account) {
    Device& device = start();
    submitLogin(device, account.phone);
    device.perform("loaded", {});
    return device;
}

OtherDevice& Journey::logInOther(const demo::Account& account, const QString& name) {
    OtherDevice& device = startOther(name);
    submitLogin(device, account.phone);
    device.perform("loaded", {});
    return device;
}

qsizetype Journey::made(const char* name) {
    return UIManager::Sl实例->top()->root().quickItem()->findChildren<QQuickItem*>(name).size();
}

QList<QQuickItem*> Journey::shownObjects(const char* name) {
    QList<QQuickItem*> shown;
    for (QQuickItem* item : ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>(name)) {
        // The search follows object ownership, so it also finds items that were taken out of the
        // scene; these have no parent item.
        if (item->isVisible() && item->parentItem())
            shown << item;
    }
    // Sorted by address, so two results are equal exactly when they hold the same objects.
    std::ranges::sort(shown);
    return shown;
}

void Journey::setClock(DateTime now) {
    clock_ = now;
    // Sets the clock of this process; the other devices receive the time as text through their
    // "setClock" action.
    setWallClock(now);
    for (OtherDevice& other : others_)
        other.perform("setClock", {now.toString("G")});
}

} // namespace tavo::test
