// An HTTP client that sends exactly the bytes it is given, to a server on the test's own thread.
#pragma once

#include "services/http_message.h"
#include "support/test.h"

#include <QTcpSocket>

namespace tavo::test {

// Received bytes pile up in a buffer and leave it one response at a time, so answers to several
// requests sent together can be read one after another.
class RawClient {
public:
    // Returns before the connection stands; what is written meanwhile waits in the socket.
    explicit RawClient(quint16 port) { socket_.connectToHost("127.0.0.1", port); }

    void write(const QByteArray& bytes) { socket_.write(bytes); }
    bool closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }

    /// The next response, with its header names in lower case; status 0 if the connection ends first.
    services::HttpResponse read(bool hasBody = true) {
        if (!receiveUntil([&] { return received_.contains("\r\n\r\n"); }))
            return {.status = 0};
        // The 4 takes the blank line along, so that the body starts at the front of the buffer.
        const QList<QByteArray> lines = take(received_.indexOf("\r\n\r\n") + 4).trimmed().split('\n');
        services::HttpResponse response{.status = lines.first().split(' ').at(1).toInt()};
        for (const QByteArray& line : lines.sliced(1))
            response.headers[line.first(line.indexOf(':')).toLower()] = line.sliced(line.indexOf(':') + 1).trimmed();
        // An answer to HEAD may state a length but has no body, so that length must not be waited
        // for. A missing header counts as 0.
        const qsizetype length = hasBody ? response.headers["content-length"].toLongLong() : 0;
        // If the connection ends early, the body is just what arrived.
        receiveUntil([&] { return received_.size() >= length; });
        response.body = take(length);
        return response;
    }

    services::HttpResponse ask(const QByteArray& method, const QByteArray& target,
                               const services::HttpHeaders& headers = {}, const QByteArray& body = {}) {
        write(method + ' ' + target + " HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n");
        for (const auto& [name, value] : headers.asKeyValueRange())
            write(name + ": " + value + "\r\n");
        write("\r\n" + body);
        return read(method != "HEAD");
    }

private:
    bool receiveUntil(const std::function<bool()>& enough) {
        EXPECT_TRUE(eventually([&] {
            received_ += socket_.readAll();
            return enough() || closed();
        }));
        // Asked once more, since the wait also ends when the connection closes.
        return enough();
    }

    QByteArray take(qsizetype length) {
        const QByteArray taken = received_.left(length);
        received_.remove(0, length);
        return taken;
    }

    QTcpSocket socket_;
    QByteArray received_;
};

} // namespace tavo::test
