/*
 * Turns each pending socket into a Connection, keeps the open ones in a list and feeds their
 * complete frames to the handler. Everything after listen is driven by Qt signals, so it needs a
 * running event loop.
 */
#include "services/socket/socket_server.h"

#include "platform/error.h"
#include "platform/log.h"

#include <QTcpSocket>

namespace tavo::services {

SocketServer::SocketServer(Handler handler) : handler_(std::move(handler)) {
    QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] {
        // One signal may stand for several waiting sockets, so the queue is emptied each time.
        while (QTcpSocket* socket = listener_.nextPendingConnection())
            accept(socket);
    });
}

SocketServer::~SocketServer() {
    close();
}

void SocketServer::listen(quint16 port) {
    // A server that is already listening stays on its present port, whatever port is passed.
    if (!listener_.isListening() && !listener_.listen(QHostAddress::LocalHost, port))
        throw Error(format("cannot listen on port {0}: {1}", port, listener_.errorString()));
}

void SocketServer::close() {
    listener_.close();
    // Iterates over a copy, since a drop can fire the disconnected handler, which removes the
    // connection from the list.
    for (Connection* connection : connections())
        connection->drop();
}

QList<Connection*> SocketServer::connectionsOf(const QString& phone) const {
    QList<Connection*> found = connections_;
    // An empty phone finds nothing; otherwise it would match the connections that have not logged
    // in.
    found.removeIf([&](const Connection* connection) { return phone.isEmpty() || connection->login.phone != phone; });
    return found;
}

void SocketServer::accept(QTcpSocket* socket) {
    auto* connection = new Connection(socket);
    connections_ << connection;
    QObject::connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { receive(*connection); });
    QObject::connect(socket, &QTcpSocket::disconnected, connection, [this, connection, socket] {
        connections_.removeOne(connection);
        // Deferred deletion, because the signal may arrive while the socket's own code or a loop
        // over connections is still running.
        socket->deleteLater();
    });
}

void SocketServer::receive(Connection& connection) {
    // One readyRead may bring several frames or just part of one, so this reads until no complete
    // frame is left.
    while (const auto frame = connection.nextFrame()) {
        try {
            handler_(connection, *frame);
        } catch (const std::exception& error) {
            // Caught here because an exception must not travel through Qt's signal delivery.
            logError("Closing a connection over a frame of kind {0}: {1}", frame->kind, messageOf(error));
            connection.drop();
        }
    }
}

} // namespace tavo::services
