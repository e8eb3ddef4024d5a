// One client of an HttpServer: takes its requests one after another and streams the answers back.
#pragma once

#include "services/http_server.h"

namespace tavo::services {

/// Lives as long as its socket, which is deleted once it has disconnected.
class HttpConnection : public QObject {
public:
    HttpConnection(QTcpSocket* socket, const HttpServer::Handler& handler, const HttpOptions& options);
    ~HttpConnection() override;

    bool awaitsAnswerTo(quint64 request) const;
    void answer(HttpResponse response);
    void drop();

private:
    enum class Stage { Head, Body, Handling, Sending, Closed };

    void receive();
    void receiveHead();
    void beginBody();
    void receiveBody();
    void handle();
    void refuse(int status);
    void sendMore();

    QTcpSocket& socket_;
    const HttpServer::Handler& handler_;
    const HttpOptions& options_;

    Stage stage_ = Stage::Head;
    quint64 requestNumber_ = 0;
    QByteArray head_;
    HttpRequest request_;
    bool keepAlive_ = true;
    /// What is left to receive or to send of the current body.
    qint64 remaining_ = 0;
    std::shared_ptr<QFile> outgoing_;
};

} // namespace tavo::services
