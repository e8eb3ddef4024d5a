// A small HTTP/1.1 server on loopback that streams bodies and lets its handler answer late, or never.
#pragma once

#include "services/http_message.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

namespace tavo::services {

class HttpConnection;

/// The way back to the client of one request. It may be copied and kept, on the server's thread; it is inert once the
/// request is answered or the client has gone. A request that nobody answers hangs.
class HttpResponder {
public:
    /// The length, HEAD and Range are taken care of.
    void send(HttpResponse response) const;

    /// Closes the connection without an answer.
    void drop() const;

private:
    friend class HttpConnection;
    HttpResponder(HttpConnection* connection, quint64 request);
    HttpConnection* waiting() const;

    QPointer<QObject> connection_;
    quint64 request_;
};

struct HttpOptions {
    qint64 maxBodyBytes = qint64(16) << 20;
    /// When set, request bodies are streamed into temporary files of this folder.
    QString spoolFolder;
    /// When set, it speaks HTTPS with this certificate and key, and nothing else.
    std::optional<QSslConfiguration> tls;
};

/// Serves on the thread that made it.
class HttpServer {
public:
    /// Called once a request has arrived in full. An error that leaves it is logged and answered with status 500.
    using Handler = std::function<void(const HttpRequest&, const HttpResponder&)>;

    explicit HttpServer(Handler handler, HttpOptions options = {});

    /// Port 0 picks a free one. Throws if the port is taken.
    void listen(quint16 port = 0);
    quint16 port() const { return listener_->serverPort(); }

    /// Stops listening and drops every connection. `listen` may follow.
    void close();
    void dropConnections();

private:
    Handler handler_;
    HttpOptions options_;
    std::unique_ptr<QTcpServer> listener_;
};

} // namespace tavo::services
