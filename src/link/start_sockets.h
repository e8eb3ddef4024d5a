// The app's one link to the socket server: it connects, hands frames to their handlers, and restores a lost login.
#pragma once

#include "link/agreement_type.h"
#include "link/device_info.h"
#include "link/send_queue.h"
#include "platform/frame_clock.h"

namespace tavo {

class FrameConnection;
struct WaitingOverlay;

/// Whoever wires the app owns one. Pages send through link/messages.h.
class StartSockets {
public:
    static inline StartSockets* Instance = nullptr;

    /// Connects to nothing until `连接服务器` is called. The server's address comes from `settings()`.
    StartSockets();
    StartSockets(const StartSockets&) = delete;
    ~StartSockets();

    static QByteArray 编辑数据(const QByteArray& payload, AgreementType kind);
    static QByteArray String_完整的数据包(const QString& text, AgreementType kind);

    /// Begins a new connection in place of the present one.
    void 连接服务器();

    bool connected() const;

    /// Cuts the connection as a failing network would. The link then restores itself.
    void dropConnection();

    /// Whether a lost login is being restored, or the link has ended for good.
    bool 重连中() const { return state_ != State::Normal; }

    /// Begins the recovery, unless a connection or a recovery is under way or the link has ended for good.
    void 断线重连();

    /// The server has accepted the login that a reconnection's hello carried.
    void 重连成功关闭协程();

    /// Closes the connection for good.
    void goOffline();

    /// The same, followed by the offline alert with this text, or with its default when empty.
    void goOfflineWithAlert(const QString& text = {});

    /// Leaves the connection open, but lets its end pass in silence.
    void retire();

    /// Runs the action once, when the present connection has ended.
    void whenConnectionEnds(Action action) { atConnectionEnd_.push_back(std::move(action)); }

    /// Gives the reply to the PSD link request that has just gone out. Replies name no plan: they answer in order.
    void expectPsdLink(Promise<QString> link);
    void answerPsdLink(const QString& link);

    tavo::本机数据 本机数据;
    SendQueue queue;

    /// How long one reconnect attempt waits for its outcome, in real time.
    std::chrono::milliseconds attemptLimit = 15s;

    /// While this is set, the relayed removals of members raise no dialog and do not end the link.
    bool deletingAccount = false;

    /// Owns the wait for a login after which the update that the last greeting named is offered.
    Lifetime updateOffer;

private:
    enum class State { Normal, Reconnecting, Reloading, Ended };

    Task<> runConnection();
    Task<bool> open();
    void sendHello();
    bool transmit(const QByteArray& frame, Action written);
    void closeConnection();

    Task<> recover();
    Task<> restoreLogin();
    Task<bool> 延迟重连();
    Task<bool> attempt(QString password);
    Task<std::optional<bool>> stillMember();

    State state_ = State::Normal;
    std::unique_ptr<FrameConnection> 本机Socket; ///< Absent once it has ended and all of its frames are handled.
    std::unique_ptr<WaitingOverlay> connectingOverlay_;
    Promise<bool> attemptOutcome_;
    std::deque<Promise<QString>> psdLinks_;
    std::vector<Action> atConnectionEnd_;
    bool heartbeatRegistered_ = false;

    Lifetime lifetime_;
    Lifetime connection_;
    Lifetime recovery_;
};

} // namespace tavo
