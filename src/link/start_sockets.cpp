/*
 * Runs one connection at a time as a coroutine: it opens the socket, sends the hello and handles
 * incoming frames one after another until receiving yields nothing. The link state then decides
 * whether that end counts as a failed attempt, starts a recovery or takes the link offline.
 * Outgoing frames come from the queue, which calls back into `transmit`, and into the reconnect
 * when a frame is parked. Each teardown goes through `closeConnection`, which settles whatever
 * still waited on the old connection.
 */
#include "link/start_sockets.h"

#include "data/game_manager.h"
#include "data/screens.h"
#include "link/agreement.h"
#include "link/messages.h"
#include "platform/frame_connection.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tavo {

StartSockets::StartSockets()
    : 本机数据(本机数据::ofThisDevice()),
      queue(std::bind_front(&StartSockets::transmit, this), [this] { 断线重连(); }) {
    Instance = this;
}

StartSockets::~StartSockets() {
    Instance = nullptr;
}

QByteArray StartSockets::编辑数据(const QByteArray& payload, AgreementType kind) {
    return Frame{static_cast<qint32>(kind), payload}.encode();
}

QByteArray StartSockets::String_完整的数据包(const QString& text, AgreementType kind) {
    return 编辑数据(text.toUtf8(), kind);
}

void StartSockets::连接服务器() {
    closeConnection();
    if (!重连中() && !connectingOverlay_) {
        const QString text = "正在连接Zorvek服务器...";
        connectingOverlay_ = screens().dialogs->showWaiting(text, text);
    }
    本机Socket = std::make_unique<FrameConnection>();
    connection_.start(runConnection());
}

bool StartSockets::connected() const {
    return 本机Socket && 本机Socket->connected();
}

void StartSockets::dropConnection() {
    if (connected())
        本机Socket->drop();
}

void StartSockets::goOffline() {
    retire();
    closeConnection();
}

void StartSockets::goOfflineWithAlert(const QString& text) {
    // Read before `goOffline`, which sets Ended itself. A link that was already ended or retired
    // therefore raises no alert.
    const bool announced = state_ == State::Ended;
    goOffline();
    if (!announced)
        Agreement::掉线弹窗(text);
}

void StartSockets::retire() {
    // From here on `重连中()` is true, so `transmit` refuses the queue's frames even while the
    // connection stays open.
    state_ = State::Ended;
    recovery_.reset();
    connectingOverlay_.reset();
}

void StartSockets::expectPsdLink(Promise<QString> link) {
    psdLinks_.push_back(std::move(link));
}

void StartSockets::answerPsdLink(const QString& link) {
    if (psdLinks_.empty())
        return;
    const Promise<QString> oldest = psdLinks_.front();
    psdLinks_.pop_front();
    oldest.resolve(link);
}

Task<> StartSockets::runConnection() {
    // Handling a frame may close or replace this connection. The loop must then leave at once,
    // without the teardown below, which would hit the successor.
    const Alive current = connection_.alive();
    const bool opened = co_await open();
    if (opened) {
        connectingOverlay_.reset();
        sendHello();
        while (const auto frame = co_await 本机Socket->receive()) {
            co_await frames();
            runLogged([&] { Agreement::任务类型解析(*frame); });
            if (!current)
                co_return;
        }
    }

    closeConnection();
    // During a recovery the waiting attempt is told that it failed. Otherwise a connection that
    // had opened is restored, and one that never opened ends the link.
    if (state_ == State::Reconnecting)
        attemptOutcome_.resolve(false);
    else if (opened)
        断线重连();
    else
        goOfflineWithAlert();
}

Task<bool> StartSockets::open() {
    co_await frames(); // Even an immediate failure is reported after the caller has finished.
    try {
        co_await 本机Socket->open(settings().serverHost, settings().serverPort);
        co_return true;
    } catch (const Error& error) {
        logError(messageOf(error));
        co_return false;
    }
}

void StartSockets::sendHello() {
    // Goes straight to the socket, because `transmit` refuses frames during a recovery, which is
    // when the hello has to carry the login.
    本机Socket->send(String_完整的数据包(json::write(本机数据), AgreementType::TavOHello), [this] {
        if (std::exchange(heartbeatRegistered_, true))
            return;
        // Registered once and under `lifetime_`, not `connection_`, so the listener outlasts
        // reconnections and is not doubled by them.
        lifetime_.start([this]() -> Task<> {
            co_await frames(10);
            GameManager::Sl实例->后台切回前台回调.listen(lifetime_, Cache::发送心跳);
        });
    });
}

bool StartSockets::transmit(const QByteArray& frame, Action written) {
    // During a recovery a new frame would overtake the parked ones, or reach the server before the login is back.
    if (重连中() || !connected())
        return false;
    本机Socket->send(frame, std::move(written));
    return true;
}

void StartSockets::closeConnection() {
    connection_.reset();
    本机Socket.reset();
    queue.connectionEnded();
    // Each list is emptied before it is walked, so a callback that adds an entry cannot disturb
    // the loop.
    for (const auto& link : std::exchange(psdLinks_, {}))
        link.resolve(QString());
    for (const Action& action : std::exchange(atConnectionEnd_, {}))
        runLogged(action);
}

} // namespace tavo
