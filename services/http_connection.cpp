/*
 * Drives one client through a cycle of stages: head, body, handling, sending, then head again or
 * closed. Socket signals move it on, readyRead while receiving and bytesWritten while sending, and
 * either does nothing in the wrong stage. While a request is being handled or answered, later
 * bytes wait in the socket. One counter, remaining_, serves first the incoming body and then the
 * outgoing one, which works because the stages do not overlap.
 */
#include "services/http_connection.h"

#include "platform/error.h"
#include "platform/log.h"

#include <QTcpSocket>
#include <QTemporaryFile>

#include <utility>

namespace tavo::services {
namespace {

constexpr qint64 maxHeadBytes = 32 << 10;
constexpr qint64 chunkBytes = 256 << 10;

/// Makes a successful response a partial one if the request asks for that, and gives the bytes to send.
ByteRange applyRange(const HttpRequest& request, HttpResponse& response) {
    const qint64 size = response.file ? response.file->size() : response.body.size();
    const bool ranged = response.status == 200 && request.method == "GET";
    const auto range = ranged ? parseRange(request.headers.value("range"), size) : std::nullopt;
    if (!range)
        return {0, size};
    const bool inside = range->length > 0;
    const QString part = inside ? format("{0}-{1}", range->first, range->first + range->length - 1) : "*";
    response.status = inside ? 206 : 416;
    response.headers["Content-Range"] = format("bytes {0}/{1}", part, size).toLatin1();
    return inside ? *range : ByteRange{};
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpServer::Handler& handler, const HttpOptions& options)
    : QObject(socket), socket_(*socket), handler_(handler), options_(options) {
    // Caps unread input at 1 MiB, so a client that sends faster than it is served is held back by
    // TCP.
    socket->setReadBufferSize(4 * chunkBytes);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::receive);
    connect(socket, &QTcpSocket::bytesWritten, this, &HttpConnection::sendMore);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        stage_ = Stage::Closed;
        socket_.deleteLater();
    });
    // A secure socket may have received its first request along with the end of its handshake.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::receive, Qt::QueuedConnection);
}

HttpConnection::~HttpConnection() = default;

// The number keeps a responder left over from an earlier request from answering a later one on the
// same connection.
bool HttpConnection::awaitsAnswerTo(quint64 request) const {
    return stage_ == Stage::Handling && request == requestNumber_;
}

void HttpConnection::drop() {
    stage_ = Stage::Closed;
    socket_.abort();
}

void HttpConnection::receive() {
    while (stage_ == Stage::Head && socket_.bytesAvailable() > 0)
        receiveHead();
    // Reached for a request without a body too: with nothing remaining, receiveBody reads nothing
    // and goes straight on to handle.
    if (stage_ == Stage::Body)
        receiveBody();
}

void HttpConnection::receiveHead() {
    head_ += socket_.readLine(maxHeadBytes);
    if (head_.size() > maxHeadBytes)
        return refuse(431);
    if (!head_.endsWith("\r\n\r\n"))
        return;
    auto request = parseRequestHead(std::exchange(head_, {}));
    if (!request)
        return refuse(400);
    request_ = std::move(*request);
    keepAlive_ = request_.headers.value("connection").toLower() != "close";
    beginBody();
}

void HttpConnection::beginBody() {
    if (request_.headers.contains("transfer-encoding"))
        return refuse(411);
    bool isNumber = false;
    // A missing header counts as 0. A repeated one arrives joined, as in "5,5", which is no number
    // and gets 400.
    remaining_ = request_.headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || remaining_ < 0)
        return refuse(400);
    if (remaining_ > options_.maxBodyBytes)
        return refuse(413);
    if (remaining_ > 0 && !options_.spoolFolder.isEmpty()) {
        request_.spooledBody = std::make_shared<QTemporaryFile>(options_.spoolFolder + "/body-XXXXXX");
        if (!request_.spooledBody->open())
            return refuse(500);
    }
    // Comes after the checks, so a client that waits for this line does not send a body that is
    // refused.
    if (request_.headers.value("expect").toLower() == "100-continue")
        socket_.write("HTTP/1.1 100 Continue\r\n\r\n");
    stage_ = Stage::Body;
}

void HttpConnection::receiveBody() {
    // Bytes beyond this body belong to the next request and stay in the socket.
    const QByteArray bytes = socket_.read(std::min(remaining_, socket_.bytesAvailable()));
    remaining_ -= bytes.size();
    // Writing leaves the spool file positioned at its end, so a handler that reads through this
    // object has to seek first.
    if (!request_.spooledBody)
        request_.body += bytes;
    else if (request_.spooledBody->write(bytes) != bytes.size() || !request_.spooledBody->flush())
        return refuse(500);
    if (remaining_ == 0)
        handle();
}

void HttpConnection::handle() {
    stage_ = Stage::Handling;
    const HttpResponder responder(this, ++requestNumber_);
    // A copy, since the handler may go on reading it after it has answered.
    const HttpRequest request = request_;
    // If the handler throws after it has answered, the responder is already inert and the 500 goes
    // nowhere.
    try {
        handler_(request, responder);
    } catch (const std::exception& error) {
        logError("The request for {0} failed: {1}", request.path, messageOf(error));
        responder.send({.status = 500});
    }
}

/// Where the next request would begin is unknown, so the connection ends with this answer.
void HttpConnection::refuse(int status) {
    keepAlive_ = false;
    answer({.status = status});
}

void HttpConnection::answer(HttpResponse response) {
    const HttpRequest request = std::exchange(request_, {});
    const ByteRange range = applyRange(request, response);
    response.headers["Content-Length"] = QByteArray::number(range.length);
    if (!keepAlive_)
        response.headers["Connection"] = "close";
    socket_.write(responseHead(response));

    // HEAD announces the full length but sends no byte of it.
    remaining_ = request.method == "HEAD" ? 0 : range.length;
    outgoing_ = std::move(response.file);
    if (outgoing_)
        outgoing_->seek(range.first);
    else
        socket_.write(response.body.sliced(range.first, std::exchange(remaining_, 0)));
    stage_ = Stage::Sending;
    sendMore();
}

void HttpConnection::sendMore() {
    if (stage_ != Stage::Sending)
        return;
    // Keeps less than two chunks of a file queued, whatever its size; bytesWritten calls back for
    // more.
    while (remaining_ > 0 && socket_.bytesToWrite() < chunkBytes) {
        const QByteArray bytes = outgoing_->read(std::min(remaining_, chunkBytes));
        // The length has been announced already, so a file that ends early can only be shown by
        // cutting the connection.
        if (bytes.isEmpty())
            return drop();
        socket_.write(bytes);
        remaining_ -= bytes.size();
    }
    if (remaining_ > 0)
        return;
    outgoing_.reset();
    stage_ = keepAlive_ ? Stage::Head : Stage::Closed;
    // Bytes of the next request may be waiting already and would raise no new signal. Queuing the
    // call keeps a run of such requests from nesting receive, handle and answer ever deeper.
    if (keepAlive_)
        QMetaObject::invokeMethod(this, &HttpConnection::receive, Qt::QueuedConnection);
    else
        socket_.disconnectFromHost();
}

} // namespace tavo::services
