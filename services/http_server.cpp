/*
 * Listens on loopback, gives each accepted socket an HttpConnection and lets HttpResponder lead an
 * answer back to the right request. Sockets are children of the listener and connections are
 * children of their sockets, so destroying the listener ends them all.
 */
#include "services/http_server.h"

#include "platform/error.h"
#include "platform/format.h"
#include "services/http_connection.h"

#include <QSslServer>
#include <QTcpSocket>

namespace tavo::services {

HttpResponder::HttpResponder(HttpConnection* connection, quint64 request)
    : connection_(connection), request_(request) {}

// Two things can have ended the wait: the connection was deleted, which clears the pointer, or it
// has moved past this request.
HttpConnection* HttpResponder::waiting() const {
    auto* connection = static_cast<HttpConnection*>(connection_.data());
    return connection && connection->awaitsAnswerTo(request_) ? connection : nullptr;
}

void HttpResponder::send(HttpResponse response) const {
    if (auto* connection = waiting())
        connection->answer(std::move(response));
}

void HttpResponder::drop() const {
    if (auto* connection = waiting())
        connection->drop();
}

namespace {

std::unique_ptr<QTcpServer> listenerFor(const HttpOptions& options) {
    if (!options.tls)
        return std::make_unique<QTcpServer>();
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(*options.tls);
    return listener;
}

} // namespace

// listener_ is declared last, so it is made after the options it reads and destroyed before the
// handler and options that connections refer to.
HttpServer::HttpServer(Handler handler, HttpOptions options)
    : handler_(std::move(handler)), options_(std::move(options)), listener_(listenerFor(options_)) {
    // A secure connection becomes available only after its handshake, which `newConnection` does not wait for.
    QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, listener_.get(), [this] {
        while (QTcpSocket* socket = listener_->nextPendingConnection())
            new HttpConnection(socket, handler_, options_);
    });
}

void HttpServer::listen(quint16 port) {
    if (!listener_->listen(QHostAddress::LocalHost, port))
        throw Error(format("Cannot listen on port {0}: {1}", port, listener_->errorString()));
}

void HttpServer::close() {
    listener_->close();
    dropConnections();
}

void HttpServer::dropConnections() {
    // An abort leads to deleteLater, not to a deletion on the spot, so the list stays valid during
    // the loop.
    for (QTcpSocket* socket : listener_->findChildren<QTcpSocket*>())
        socket->abort();
}

} // namespace tavo::services
