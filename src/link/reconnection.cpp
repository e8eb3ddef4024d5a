// The part of StartSockets that restores a lost link: reconnect, check the membership, reload, resend.
#include "data/game_manager.h"
#include "data/screens.h"
#include "link/scripts.h"
#include "link/start_sockets.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/frame.h"
#include "platform/number_format.h"
#include "platform/secrets.h"
#include "platform/version.h"

namespace tavo {
namespace {

// The progress text in `延迟重连` spells out "/3", so the two must change together.
constexpr int reconnectAttempts = 3;
constexpr int membershipAttempts = 3;
constexpr auto pauseAfterAttempt = 5s;
constexpr auto pauseBetweenChecks = 1s;

} // namespace

// Does nothing while a reconnection runs or a socket exists. With the login page open it only
// connects; otherwise `recover` runs the whole sequence.
void StartSockets::断线重连() {
    if (重连中() || 本机Socket)
        return;
    screens().已成功登录 = false;
    if (screens().login->exists())
        连接服务器();
    else
        recovery_.start(recover());
}

// Ends the wait in `attempt` with success. The state changes before the promise resolves, so the
// waiting coroutine goes on with the new state in place. Outside `Reconnecting` the call has no
// effect.
void StartSockets::重连成功关闭协程() {
    if (state_ != State::Reconnecting)
        return;
    state_ = State::Reloading;
    attemptOutcome_.resolve(true);
}

Task<> StartSockets::recover() {
    try {
        co_await restoreLogin();
    } catch (const std::exception& error) {
        screens().dialogs->发送吐司(messageOf(error));
        goOfflineWithAlert();
    }
}

// The link can drop again during the membership check or the reload, so the whole round repeats
// until one ends with the socket still there.
Task<> StartSockets::restoreLogin() {
    do {
        state_ = State::Reconnecting;
        screens().已成功登录 = false;
        if (!co_await 延迟重连()) {
            screens().dialogs->发送吐司("重连失败！");
            co_return goOfflineWithAlert();
        }

        const std::optional<bool> member = co_await stillMember();
        // In a do-while, `continue` goes to the condition, which is true here, so a new round
        // starts.
        if (!member && !本机Socket)
            continue; // The check failed because the link is down again.
        // An optional without a value is also unequal to true, so both a refusal and an unanswered
        // check end here; only the refusal has a text.
        if (member != true)
            co_return goOfflineWithAlert(member ? "您已离线!" : "");

        co_await screens().shell->加载saveInfo内容();
    } while (!本机Socket);

    state_ = State::Normal;
    queue.resendParked();
}

Task<bool> StartSockets::延迟重连() {
    const auto 重连加载进度 = screens().dialogs->showWaiting("重连中", "重连中");
    for (int number = 1; number <= reconnectAttempts; ++number) {
        重连加载进度->setText(format("重连中...{0}/3", number));
        const QString account = GameManager::Sl实例->用户账号();
        // An empty account gives a null password, which ends the loop without an attempt. An empty
        // password that is not null is still tried.
        const QString password = account.isEmpty() ? QString() : co_await secrets::read(account);
        if (password.isNull())
            break;
        if (co_await attempt(password))
            co_return true;
        // Clearing the flag makes the next `attempt` join the login fields anew, with the password
        // just read.
        本机数据.重连 = false;
        closeConnection();
        co_await delay(pauseAfterAttempt);
    }
    co_return false;
}

Task<bool> StartSockets::attempt(QString password) {
    if (!std::exchange(本机数据.重连, true))
        本机数据.重连参数 = joinFields({GameManager::Sl实例->用户账号(), password, appVersion()});

    // Each attempt gets a promise of its own, which either the timeout or `重连成功关闭协程` resolves.
    const Promise<bool> outcome = attemptOutcome_ = {};
    // Lives as long as this coroutine, and Qt drops the pending timeout once its context object is
    // gone.
    const QObject timerContext;
    QTimer::singleShot(attemptLimit, &timerContext, [outcome] { outcome.resolve(false); });
    连接服务器();
    co_return co_await outcome;
}

/// None when the server could not be asked.
Task<std::optional<bool>> StartSockets::stillMember() {
    const GameManager& game = *GameManager::Sl实例;
    for (int number = 1; number <= membershipAttempts; ++number) {
        if (number > 1)
            co_await delay(pauseBetweenChecks);
        try {
            const QString reply = co_await 功能相关::访问Php(
                "zvtavo/qiye/ManagePeople/haizaiqiye.php",
                {{"企业tel", game.企业版所属账号}, {"账号", game.用户账号()}, {"唯一码", 本机数据.设备唯一码}});
            // A reply that is no boolean counts as "not a member" and is final; only a failed
            // request is tried again.
            co_return parseBool(reply).value_or(false);
        } catch (const Error&) {
            continue; // The request has logged its failure.
        }
    }
    co_return std::nullopt;
}

} // namespace tavo
