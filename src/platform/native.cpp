/*
 * Hands calls to the installed Host, or to a plain one that does nothing, so callers need no check
 * for a missing host. Messages from the native side go the other way, through reply to the Event
 * of their callback name.
 */
#include "platform/native.h"

#include "platform/error.h"
#include "platform/log.h"
#include "platform/worker.h"

#include <map>

namespace tavo::native {

namespace {
Host* installed = nullptr;
}

QVariant Host::call(const QString&, const QString&, const QVariantList&) {
    return {};
}

Promise<> Host::begin(const QString&, const QString&, const QVariantList&) {
    // Resolved before it is returned, so that awaiting it does not hang.
    const Promise<> done;
    done.resolve();
    return done;
}

std::unique_ptr<Spinner> Host::showSpinner(const QString&, const QString&) {
    return std::make_unique<Spinner>();
}

Push& Host::push() {
    static Push none;
    return none;
}

Host& host() {
    static Host none;
    return installed ? *installed : none;
}

void install(Host* host) {
    installed = host;
}

void restart() {
    try {
        if (host().isAndroid()) {
            call(basicsClass, "重启app");
            return;
        }
    } catch (const std::exception& error) {
        logError("重启应用程序失败：{0}", messageOf(error));
    }
    host().quit();
}

Event<QString>& replies(const QString& callback) {
    // A std::map keeps its elements in place, so a returned reference stays valid as names are
    // added.
    static std::map<QString, Event<QString>> events;
    return events[callback];
}

void reply(const QString& callback, const QString& message) {
    // The lookup too waits for the main thread, as the map has no lock.
    postToMainThread([callback, message] { runLogged([&] { replies(callback)(message); }); });
}

Event<>& returnedToForeground() {
    static Event<> event;
    return event;
}

Event<>& keyboardHeightChanged() {
    static Event<> event;
    return event;
}

} // namespace tavo::native
