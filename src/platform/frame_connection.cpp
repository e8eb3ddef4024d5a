#include "platform/frame_connection.h"

#include "platform/log.h"
#include "platform/worker.h"

#include <QNetworkInterface>
#include <QNetworkProxy>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace tavo {
namespace {

bool networkAvailable() {
    return !QNetworkInterface::allAddresses().isEmpty();
}

void keepAlive(QTcpSocket& socket) {
    constexpr int idleSeconds = 20;
    constexpr int probeSeconds = 2;
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &probeSeconds, sizeof probeSeconds);
}

} // namespace

FrameConnection::FrameConnection() : socket_(new QTcpSocket) {
    QTcpSocket* socket = socket_.get();
    socket->setProxy(QNetworkProxy::NoProxy);

    // Waiting code may destroy this connection, so it is never woken from inside one of the socket's own calls.
    const auto wakeSoon = [this] { postToMainThread(lifetime_.guard([this] { wake(); })); };
    QObject::connect(socket, &QTcpSocket::stateChanged, socket, wakeSoon);
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this] { reportWrites(); });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, wakeSoon] {
        const QByteArray bytes = socket_->readAll();
        if (!reader_.corrupt())
            reader_.append(bytes);
        wakeSoon();
    });
}

FrameConnection::~FrameConnection() {
    socket_->disconnect(socket_.get());
    socket_->flush();
    socket_->abort();
}

Task<> FrameConnection::open(QString host, int port) {
    if (!networkAvailable())
        throw Error("用户没有连接网络");
    if (!host.contains("www.") && QHostAddress(host).protocol() != QAbstractSocket::IPv4Protocol)
        throw Error("服务器地址无效: " + host);

    socket_->connectToHost(host, static_cast<quint16>(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    const Promise<bool> opened;
    const QObject context;
    QObject::connect(socket_.get(), &QTcpSocket::connected, &context, [opened] { opened.resolve(true); });
    QObject::connect(
        socket_.get(), &QTcpSocket::errorOccurred, &context, [opened] { opened.resolve(false); }, Qt::QueuedConnection);
    if (socket_->state() == QAbstractSocket::UnconnectedState || (!connected() && !co_await opened))
        throw Error(socket_->errorString());
    keepAlive(*socket_);
}

bool FrameConnection::connected() const {
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void FrameConnection::send(const QByteArray& bytes, Action written) {
    if (!connected() || socket_->write(bytes) < 0)
        return drop();
    sentSize_ += bytes.size();
    if (written)
        writes_.push_back({sentSize_, std::move(written)});
}

Task<std::optional<Frame>> FrameConnection::receive() {
    while (connected() && !frameReady()) {
        if (reader_.corrupt()) {
            logError("远程服务器已经中断连接");
            drop();
        } else {
            co_await changed_;
        }
    }
    co_return reader_.next();
}

void FrameConnection::drop() {
    writes_.clear();
    socket_->abort();
}

bool FrameConnection::frameReady() const {
    // The protocol holds a bare header back until a further byte arrives.
    return reader_.hasFrame() && reader_.size() > Frame::headerSize;
}

void FrameConnection::reportWrites() {
    const Alive alive = lifetime_.alive();
    while (alive && !writes_.empty() && writes_.front().end <= sentSize_ - socket_->bytesToWrite()) {
        const Action written = std::move(writes_.front().written);
        writes_.pop_front();
        runLogged(written);
    }
}

void FrameConnection::wake() {
    std::exchange(changed_, {}).resolve();
}

} // namespace tavo
