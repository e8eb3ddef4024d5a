// One app's connection to the socket server, and who it has shown itself to be.
#pragma once

#include "platform/frame.h"
#include "services/store/accounts.h"
#include "services/store/enterprises.h"

#include <QObject>

class QTcpSocket;

namespace tavo::services {

enum class Kind : qint32 {
    Heartbeat = -1001,
    SmsCode = -1000,
    Greeting = 0,
    Kick = 3,
    Hello = 1000,
    Login = 1001,
    Register = 1002,
    ResetPassword = 1003,
    CompanyInfo = 1006,
    Share = 1007,
    PlanShare = 1008,
    PsdLink = 1009,
    LiveSync = 1011,
    RemoveDevice = 1012,
    Notice = 1013,
    JoinDecision = 1014,
    RemoveMember = 1015,
    DeleteAccount = 1016,
    Verify = 1017,
};

struct Login {
    /// Set by the right password, also when the login is then refused.
    QString phone;
    bool accepted = false;
    /// The membership that ended during this login. The app still has a few things to say to that enterprise.
    std::optional<Member> ended;
};

/// A child of its socket.
class Connection : public QObject {
public:
    explicit Connection(QTcpSocket* socket);

    /// The next frame that has arrived in full. An impossible length drops the connection.
    std::optional<Frame> nextFrame();

    void send(const Frame& frame);
    void send(Kind kind, const QString& text) { send(Frame::withText(qint32(kind), text)); }
    void reply(Kind kind, bool success, const QString& text) { send(Frame::withFlag(qint32(kind), success, text)); }

    /// Tells the app why it must not come back, and closes.
    void kick(const QString& reason);
    void drop();

    /// From the hello: its code is empty until then.
    Device device;
    Login login;

private:
    bool isOpen() const;

    QTcpSocket& socket_;
    FrameReader reader_;
};

} // namespace tavo::services
