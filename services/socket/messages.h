// What the socket server does with each kind of frame.
#pragma once

#include "services/options.h"
#include "services/socket/socket_server.h"

#include <QJsonObject>

#include <set>

namespace tavo::services {

class SmsCodes;
struct Store;

/// A malformed frame throws Error. A frame that its sender has no right to send is ignored.
class Messages {
public:
    Messages(Store& store, SmsCodes& codes, const SocketServer& server, const Endpoints& endpoints)
        : store_(store), codes_(codes), server_(server), endpoints_(endpoints) {}

    void handle(Connection& sender, const Frame& frame);

private:
    /// Throws unless the text has at least `count` fields.
    static QStringList fieldsOf(const QString& text, int count);
    std::optional<Member> loggedInMember(const Connection& connection) const;
    void storeShare(Connection& sender, Kind kind, const QString& json);
    void sendPsdLink(Connection& sender, const QString& planId);

    // login_messages.cpp
    void greet(Connection& sender, const QString& hello);
    void logIn(Connection& sender, const QString& text);
    QString admit(Connection& sender, const QString& phone, const QString& password);
    QJsonObject loginRecord(const Login& login) const;

    // account_messages.cpp
    void sendSmsCode(Connection& sender, const QString& text);
    void registerAccount(Connection& sender, const QString& text);
    void resetPassword(Connection& sender, const QString& text);
    void verify(Connection& sender, const QString& code);
    void removeDevice(Connection& sender, const QString& code);
    void deleteAccount(Connection& sender);

    // membership_messages.cpp
    void saveCompanyInfo(Connection& sender, const QString& text);
    void decideApplication(Connection& sender, const QString& json);
    void removeMember(Connection& sender, const QString& json);
    void endMembership(const Connection& sender, const Member& member);

    // relay_messages.cpp
    void relay(const Connection& sender, const Frame& frame);
    bool memberMaySend(const Member& member, const QJsonObject& body) const;
    bool keepsRoles(const QString& enterprise, const QString& memberList) const;
    void deliver(const Connection& sender, const Frame& frame, const QJsonObject& body, const QString& enterprise,
                 Role lowest);
    void announceMembers(const Connection& sender, const QString& enterprise);

    Store& store_;
    SmsCodes& codes_;
    const SocketServer& server_;
    const Endpoints& endpoints_;
    /// The (device, phone) pairs that have passed the SMS check. The app asks once a run, so this outlasts a reconnect.
    std::set<std::pair<QString, QString>> verified_;
};

} // namespace tavo::services
