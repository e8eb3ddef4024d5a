// Accepts the apps' connections on loopback and hands their frames to one handler.
#pragma once

#include "services/socket/connection.h"

#include <QTcpServer>

#include <functional>

namespace tavo::services {

class SocketServer {
public:
    /// An error that leaves the handler costs the sender its connection, and nobody else anything.
    using Handler = std::function<void(Connection&, const Frame&)>;

    explicit SocketServer(Handler handler);
    ~SocketServer();

    /// Port 0 picks a free one. Throws if the port is taken.
    void listen(quint16 port);
    quint16 port() const { return listener_.serverPort(); }

    /// Stops listening and drops every connection. `listen` may follow.
    void close();

    /// Connections that close meanwhile stay valid until the present event is over.
    QList<Connection*> connections() const { return connections_; }
    QList<Connection*> connectionsOf(const QString& phone) const;

private:
    void accept(QTcpSocket* socket);
    void receive(Connection& connection);

    Handler handler_;
    QList<Connection*> connections_;
    QTcpServer listener_;
};

} // namespace tavo::services
