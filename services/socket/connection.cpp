/*
 * Turns a socket's bytes into frames and back. Both an impossible length and a peer that stops
 * reading end in `drop`, after which nothing more is read or written.
 */
#include "services/socket/connection.h"

#include <QTcpSocket>

namespace tavo::services {

Connection::Connection(QTcpSocket* socket) : QObject(socket), socket_(*socket) {
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

bool Connection::isOpen() const {
    return socket_.state() == QAbstractSocket::ConnectedState;
}

std::optional<Frame> Connection::nextFrame() {
    if (!isOpen())
        return std::nullopt;
    reader_.append(socket_.readAll());
    if (reader_.corrupt()) {
        drop();
        return std::nullopt;
    }
    return reader_.next();
}

void Connection::send(const Frame& frame) {
    // A peer that has stopped reading must not fill the memory.
    if (socket_.bytesToWrite() > Frame::maxPayloadSize)
        drop();
    if (isOpen())
        socket_.write(frame.encode());
}

void Connection::kick(const QString& reason) {
    // Closing with `disconnectFromHost` first sends what is waiting, so the reason still goes out.
    // `abort`, as used by `drop`, would discard it.
    send(Kind::Kick, reason);
    login = {};
    socket_.disconnectFromHost();
}

void Connection::drop() {
    socket_.abort();
}

} // namespace tavo::services
