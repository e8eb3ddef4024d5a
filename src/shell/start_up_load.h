// Fills the enterprise's data after a login or a reconnection, one request after another.
#pragma once

#include "platform/event.h"
#include "platform/native.h"

namespace tavo {

struct WaitingOverlay;

class StartUpLoad {
public:
    static inline StartUpLoad* instance = nullptr;

    StartUpLoad();
    StartUpLoad(const StartUpLoad&) = delete;
    ~StartUpLoad();

    /// Leaves the login page for the main page, and begins the load.
    void 登录成功();

    /// Done when the first attempt has succeeded or has been followed by another; at once while a load is under way.
    Task<> 加载saveInfo内容();

    /// Whether the data is there and no load is under way.
    bool done() const { return loadedOnce_ && !加载saveinfo中; }
    /// Raised after each load that succeeds.
    Event<> loaded;
    /// Raised as a login begins its load, which ends with `loaded`; the reloads after a reconnection raise it not.
    Event<> loadAfterLogin;

private:
    Task<> attempt();
    Task<> fetchAll();
    Task<> retryLater();
    void giveUp(const QString& reason);

    void showProgress(const QString& title, const QString& message);
    void setProgressText(const QString& text);
    void hideProgress();

    int 初始化错误次数 = 0; ///< Over the whole run.
    bool 加载saveinfo中 = false;
    bool loadedOnce_ = false;
    std::unique_ptr<WaitingOverlay> 加载中;
    std::unique_ptr<native::Spinner> 加载中_ANDROID;
    Lifetime lifetime_;
};

} // namespace tavo
