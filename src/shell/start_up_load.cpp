#include "shell/start_up_load.h"

#include "data/enterprise.h"
#include "data/game_manager.h"
#include "link/enterprise_requests.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/log.h"
#include "shell/page.h"

namespace tavo {
namespace {

constexpr int attemptsAllowed = 4;

} // namespace

StartUpLoad::StartUpLoad() {
    instance = this;
}

StartUpLoad::~StartUpLoad() {
    instance = nullptr;
}

void StartUpLoad::登录成功() {
    UIManager::Sl实例->设置登录成功(true);
    screens().login->destroy();
    UIManager::Sl实例->showMainPage();
    GameManager::Sl实例->Cfg.设置目录();
    Config::Save保存cfg();
    // The enterprise's data is loaded anew after a login, and its storefront's pictures when a page shows them: none
    // of an enterprise signed in before may stand in for them.
    企业版信息::小程序LOGO = {};
    企业版信息::小程序分享封面图 = {};
    企业版信息::小程序顶部图 = {};
    loadAfterLogin();
    lifetime_.start(加载saveInfo内容());
}

Task<> StartUpLoad::加载saveInfo内容() {
    if (std::exchange(加载saveinfo中, true))
        co_return;
    // The attempt is this object's own: a caller that goes away must not leave the load half done.
    const Promise<> attempted;
    lifetime_.start(deliver(attempt(), attempted));
    co_await attempted;
}

Task<> StartUpLoad::attempt() {
    showProgress("加载中", "获取存档信息...");
    try {
        co_await fetchAll();
        if (!screens().home->Get初始化())
            co_await screens().home->初始化();
        UIManager::Sl实例->刷新未读消息数();
        screens().orders->根据当前打开的是日历还是流表刷新();
        hideProgress();
        加载saveinfo中 = false;
        loadedOnce_ = true;
    } catch (const std::exception& error) {
        if (++初始化错误次数 >= attemptsAllowed)
            giveUp(messageOf(error));
    }
    if (加载saveinfo中)
        co_await retryLater();
    else if (初始化错误次数 < attemptsAllowed)
        loaded();
}

Task<> StartUpLoad::fetchAll() {
    setProgressText("获取订单信息...");
    co_await reload::schedules();
    setProgressText("获取浏览记录...");
    co_await reload::visits();
    setProgressText("获取自定义内容...");
    co_await 功能相关::Get获取全部Diy方案();
    co_await reload::businesses();
    co_await reload::bills();
    co_await reload::officialTags();
    co_await reload::hiddenPlans();
    setProgressText("获取企业人员...");
    co_await reload::members();
    setProgressText("获取全部通知员...");
    co_await reload::notices();
    setProgressText("获取小程序信息...");
    co_await reload::storefrontDetails();
}

Task<> StartUpLoad::retryLater() {
    const QString message = format("失败{0} 次，5秒后重试....", 初始化错误次数);
    showProgress("加载信息失败", message);
    setProgressText(message);
    co_await delay(5s);
    lifetime_.start(attempt());
}

void StartUpLoad::giveUp(const QString& reason) {
    hideProgress();
    logError("加载出错重新加载:" + reason);
    // However the dialog is left: saves made over data that never loaded would overwrite the server's lists.
    设备硬件调用::确认弹窗_单("网络连接失败", "网络连接失败,请检查网络！", {}, "确认", [] { native::host().quit(); });
    加载saveinfo中 = false;
}

void StartUpLoad::showProgress(const QString& title, const QString& message) {
    if (native::host().isAndroid()) {
        加载中_ANDROID.reset();
        加载中_ANDROID = native::host().showSpinner(title, message);
    } else if (!加载中) {
        加载中 = 等待(message, "加载中");
    }
}

void StartUpLoad::setProgressText(const QString& text) {
    if (加载中)
        加载中->setText(text);
}

void StartUpLoad::hideProgress() {
    加载中_ANDROID.reset();
    加载中.reset();
}

} // namespace tavo
