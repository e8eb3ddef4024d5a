/*
 * Runs the app in this process and adds a few actions to those of a user. The constructor prepares
 * settings, data folder and agreement, starts the app and waits out the splash. Actions come in by
 * name with a list of arguments, so the same calls work directly or from another process.
 */
#include "journey/device.h"

#include "platform/data_folder.h"
#include "platform/date_time.h"
#include "platform/error.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "shell/start_up_load.h"
#include "support/wait.h"

namespace tavo::test {

Device::Device(const DeviceOptions& options) {
    settings() = loadSettings(options.settingsFile);
    setDataFolder(options.dataFolder);
    if (options.agreed)
        preferences::set("用户协议", 1);
    app_.emplace(screenSize(), desktop, options.simulation);
    // Listens before the start, so that toasts shown during it are kept too.
    host().toasted.listen(lifetime_, [this](const QString& text) { toasts << text; });
    app_->start();
    pass(1300ms); // The splash.
}

QVariant Device::perform(const QString& action, const QVariantList& arguments) {
    if (action == "toasts")
        return toasts;
    if (action == "pick") {
        desktop.picks.push_back(arguments[0].toStringList());
    } else if (action == "setClock") {
        setWallClock(DateTime::parse(arguments[0].toString()));
    } else if (action == "loaded") {
        // Throws an Error instead of failing an assertion, so that the reason, with the texts on
        // the screen, can also travel to a test in another process.
        if (!eventually([] { return StartUpLoad::instance->done(); }))
            throw Error("The start-up load did not end. The screen shows: " + texts().join(" | "));
        settle();
    } else {
        // Names not handled here go to the base class, so a new action must not reuse one of its
        // names.
        return User::perform(action, arguments);
    }
    return {};
}

} // namespace tavo::test
