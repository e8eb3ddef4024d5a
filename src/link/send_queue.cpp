/*
 * Sends frames one by one with short pauses and tracks each until the transport reports it
 * written. A frame moves from `发送列表` to `unwritten_` when the transport takes it, or to the parked
 * list when it is refused. The end of a connection parks the unwritten ones too, and
 * `resendParked` puts them ahead of the waiting frames.
 */
#include "link/send_queue.h"

#include "platform/frame.h"
#include "platform/frame_clock.h"

namespace tavo {
namespace {

constexpr int framesBetweenSends = 3;

template <typename Item>
Item takeFirst(std::deque<Item>& items) {
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

template <typename Item>
void moveToFront(std::deque<Item>& from, std::deque<Item>& to) {
    // Keeps the order: a, b moved in front of c gives a, b, c.
    to.insert(to.begin(), from.begin(), from.end());
    from.clear();
}

} // namespace

void SendQueue::add(const QByteArray& frame, Action sent) {
    发送列表.push_back({frame, std::move(sent)});
    wake();
}

void SendQueue::sendNow(const QByteArray& frame, Action sent) {
    // A refused frame is parked without its callback, so `sent` does not run when it is resent.
    if (!transmit({frame, std::move(sent)}))
        park({frame, {}});
}

Task<> SendQueue::drained() const {
    while (!发送列表.empty() || !unwritten_.empty())
        co_await frames();
}

void SendQueue::connectionEnded() {
    moveToFront(unwritten_, 断线未发生成功任务);
}

void SendQueue::discardParked(AgreementType kind) {
    std::erase_if(断线未发生成功任务, [kind](const Item& item) {
        FrameReader reader;
        reader.append(item.frame);
        const auto frame = reader.next();
        return frame && AgreementType(frame->kind) == kind;
    });
}

void SendQueue::resendParked() {
    moveToFront(断线未发生成功任务, 发送列表);
    wake();
}

void SendQueue::wake() {
    if (!std::exchange(发送网络通信任务_执行中, true))
        lifetime_.start(发送网络通信任务());
}

Task<> SendQueue::发送网络通信任务() {
    while (!发送列表.empty()) {
        co_await frames(framesBetweenSends);
        // An exception that got out of here would skip the reset below, and `wake` would never
        // start the loop again.
        runLogged([this] {
            if (Item item = takeFirst(发送列表); !transmit(item))
                park(std::move(item));
        });
    }
    发送网络通信任务_执行中 = false;
}

bool SendQueue::transmit(const Item& item) {
    // The callback takes the oldest unwritten item, so the transport has to report frames in the
    // order it took them, and only after this call has stored the item.
    const bool taken = transport_(item.frame, [this] {
        if (const Action sent = takeFirst(unwritten_).sent)
            sent();
    });
    if (taken)
        unwritten_.push_back(item);
    return taken;
}

void SendQueue::park(Item item) {
    断线未发生成功任务.push_back(std::move(item));
    parked_();
}

} // namespace tavo
