// One TCP connection that carries frames. It is used once: the next connection is a new object with an empty buffer.
#pragma once

#include "platform/await.h"
#include "platform/frame.h"

#include <QTcpSocket>

#include <deque>

namespace tavo {

class FrameConnection {
public:
    FrameConnection();
    FrameConnection(const FrameConnection&) = delete;
    ~FrameConnection();

    /// The host is an IPv4 address, or a name that holds "www.". Throws `Error` when no connection comes about.
    Task<> open(QString host, int port);

    bool connected() const;

    /// `written` runs once the system has taken all of the bytes; never if the connection ends before that.
    void send(const QByteArray& bytes, Action written = {});

    /// The next frame. None once the connection has ended and every whole frame that it brought was taken.
    Task<std::optional<Frame>> receive();

    /// Ends the connection as a failing network would.
    void drop();

private:
    struct Write {
        qint64 end = 0; ///< Its last byte's place in the stream.
        Action written;
    };

    bool frameReady() const;
    void reportWrites();
    void wake();

    Owned<QTcpSocket> socket_;
    FrameReader reader_;
    Promise<> changed_;
    std::deque<Write> writes_;
    qint64 sentSize_ = 0;
    Lifetime lifetime_;
};

} // namespace tavo
