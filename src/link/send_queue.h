// Paces the outgoing frames, and keeps those that found no link until there is one again.
#pragma once

#include "link/agreement_type.h"
#include "platform/lifetime.h"

#include <QByteArray>

#include <deque>

namespace tavo {

class SendQueue {
public:
    /// Hands a frame to the connection, which runs `written` once it is out. False when there is no link to use.
    using Transport = std::function<bool(const QByteArray& frame, Action written)>;

    /// `parked` is told each time a frame found no link.
    SendQueue(Transport transport, Action parked) : transport_(std::move(transport)), parked_(std::move(parked)) {}

    /// The frame leaves three frames of the clock after the one before it. `sent` runs when it is out, however late.
    void add(const QByteArray& frame, Action sent = {});

    /// The frame leaves now. If it has to be parked, `sent` is dropped.
    void sendNow(const QByteArray& frame, Action sent);

    /// Done when every frame is either out or parked.
    Task<> drained() const;

    /// Parks the frames that the connection had taken and not yet written.
    void connectionEnded();

    void discardParked(AgreementType kind);

    /// Queues the parked frames again, ahead of those that are younger.
    void resendParked();

private:
    struct Item {
        QByteArray frame;
        Action sent;
    };

    void wake();
    Task<> 发送网络通信任务();
    bool transmit(const Item& item);
    void park(Item item);

    Transport transport_;
    Action parked_;
    std::deque<Item> 发送列表;
    std::deque<Item> unwritten_;
    std::deque<Item> 断线未发生成功任务;
    bool 发送网络通信任务_执行中 = false;
    Lifetime lifetime_;
};

} // namespace tavo
