/*
 * Runs a device in a second process and passes actions to it over a local socket. The test's side
 * listens, starts the program and sends a name with arguments for each action; serve() on the
 * other side performs it and answers with an error text and a result. Each request waits for its
 * reply, so there is one message under way at a time. Closing the socket ends the loop over there
 * and with it the process.
 */
#include "journey/other_device.h"

#include "platform/error.h"
#include "support/wait.h"

#include <QDataStream>
#include <QUuid>

namespace tavo::test {
namespace {

void send(QLocalSocket& socket, const QString& text, const QVariant& value) {
    QDataStream stream(&socket);
    stream << text << value;
    socket.flush();
}

/// This process lives on while it waits. None when the other side has gone.
std::optional<std::pair<QString, QVariant>> receive(QLocalSocket& socket) {
    // A message may arrive in pieces. If it is incomplete, the commit fails and puts the bytes
    // back, events are processed, and the next round reads from the start again.
    for (QDataStream stream(&socket);; pump()) {
        std::pair<QString, QVariant> message;
        stream.startTransaction();
        stream >> message.first >> message.second;
        if (stream.commitTransaction())
            return message;
        // Checked only after a failed read, so a message that came in just before the other side
        // left is still delivered.
        if (socket.state() != QLocalSocket::ConnectedState)
            return std::nullopt;
    }
}

} // namespace

OtherDevice::OtherDevice(const DeviceOptions& options, std::optional<DateTime> clock) {
    // The random name keeps test runs at the same time from meeting on one socket.
    server_.listen("tavo-" + QUuid::createUuid().toString(QUuid::Id128));
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    // serve() reads these by position, with the program's name at 0: socket 1, settings 2, data
    // folder 3, agreement 4, clock 5. Both sides must change together.
    process_.start(QCoreApplication::applicationDirPath() + "/test_device",
                   {server_.fullServerName(), options.settingsFile, options.dataFolder,
                    options.agreed ? "agreed" : "new", clock ? clock->toString() : "system"});
    if (!eventually([this] { return server_.hasPendingConnections(); }))
        throw Error("The other device did not start");
    socket_ = server_.nextPendingConnection();
}

OtherDevice::~OtherDevice() {
    // Closing comes first, because it is what makes serve() leave its loop. The process then has a
    // minute to end.
    socket_->close();
    EXPECT_TRUE(process_.state() == QProcess::NotRunning || process_.waitForFinished(60'000));
    EXPECT_TRUE(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0) << "The other device failed";
}

QVariant OtherDevice::perform(const QString& action, const QVariantList& arguments) {
    send(*socket_, action, arguments);
    const auto reply = receive(*socket_);
    if (!reply)
        throw Error("The other device has ended");
    // An empty first part means success, and the second part is the result. Otherwise the first
    // part is the error text, thrown again on this side.
    if (const auto& [failure, result] = *reply; failure.isEmpty())
        return result;
    throw Error("On the other device: " + reply->first);
}

int OtherDevice::serve(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(arguments.at(1));
    if (!socket.waitForConnected())
        return 1;
    setWallClock(DateTime::parse(arguments.at(5)));
    Device device(
        {.settingsFile = arguments.at(2), .dataFolder = arguments.at(3), .agreed = arguments.at(4) == "agreed"});
    while (const auto request = receive(socket)) {
        try {
            send(socket, {}, device.perform(request->first, request->second.toList()));
        } catch (const Error& error) {
            // The error goes back as the answer and the loop goes on, so one failed action does
            // not end the device.
            send(socket, messageOf(error), {});
        }
    }
    // Turns test failures recorded in this process into its exit code, which the destructor on the
    // other side checks.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}

} // namespace tavo::test
