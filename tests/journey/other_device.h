// The whole app in a process of its own, used like the one in this process.
#pragma once

#include "journey/device.h"
#include "platform/date_time.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

namespace tavo::test {

class OtherDevice : public User {
public:
    /// Its wall clock stands at `clock`, if there is one, from the very start.
    OtherDevice(const DeviceOptions& options, std::optional<DateTime> clock);
    /// Quits it. A crash, a sanitizer's report or a QML warning over there fails the test.
    ~OtherDevice() override;

    QVariant perform(const QString& action, const QVariantList& arguments) override;

    /// The other side: runs a device and carries out what arrives until the connection closes.
    static int serve(const QStringList& arguments);

private:
    QLocalServer server_;
    QProcess process_;
    QLocalSocket* socket_ = nullptr;
};

} // namespace tavo::test
