// The server's greeting, and its reply to a login.
#include "data/game_manager.h"
#include "data/screens.h"
#include "data/stored_password.h"
#include "data/update_info.h"
#include "link/agreement.h"
#include "link/login_reply.h"
#include "link/media_transfer.h"
#include "link/payload.h"
#include "link/start_sockets.h"
#include "platform/json/schema.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tavo {

TAVO_JSON(登录数据管理Json, 企业版, 企业版账号, Osss, 公司名, 基本信息, 错误提示, 加入企业时间, 全部婚礼方案Count,
          企业内昵称, 企业内权限, 企业素材管理员)

namespace {

Task<> offerAfterLogin(更新信息 update) {
    while (!screens().已成功登录)
        co_await delay(100ms);
    co_await frames(3);
    screens().shell->执行软件更新(update);
}

void applyCompanyDetails(const QString& details) {
    if (details.isEmpty())
        return;
    Config& config = GameManager::Sl实例->Cfg;
    const QStringList parts = splitFields(details);
    config.签名 = parts.first();
    config.电话 = parts.value(1, config.电话);
    config.地址 = parts.value(2, config.地址);
}

void connectStorage(const QStringList& access) {
    const QString& bucket = requiredField(access, 0);
    const QString& endpoint = requiredField(access, 1);
    const QString& id = requiredField(access, 2);
    const QString& secret = requiredField(access, 3);
    文件网络传输::bucketName = bucket;
    文件网络传输::client.emplace(endpoint, StorageCredentials{id, secret, settings().storageRegion});
    screens().shell->设置原生OSSclient(id, secret, endpoint, bucket);
}

void acceptLogin(const 登录数据管理Json& reply) {
    GameManager& game = *GameManager::Sl实例;
    game.素材管理员 = reply.企业素材管理员;
    game.Cfg.获取到的官方婚礼方案数量 = reply.全部婚礼方案Count;
    applyCompanyDetails(reply.基本信息);
    connectStorage(reply.Osss);
    game.企业内权限 = 企业内权限(reply.企业内权限);
    game.加入企业时间 = reply.加入企业时间;
    screens().shell->登录成功();
    screens().已成功登录 = true;
}

void acceptReconnection() {
    if (!std::exchange(screens().已成功登录, true))
        StartSockets::Instance->重连成功关闭协程();
}

void refuseReconnection() {
    StartSockets::Instance->goOffline();
    // Dismissing quits too: nothing that the user did afterwards would reach the other devices.
    const Action quit = [] { screens().shell->quit(); };
    screens().dialogs->确认弹窗_单("重连失败", "重连失败,请重新登录!", quit, "确认", quit);
}

Task<> returnToLoginForm(QString refusal) {
    // The password goes first, or the page would log in with it again at once.
    co_await forgetStoredPassword();
    screens().login->show();
    screens().login->初始化();
    logError(refusal);
}

void refuseLogin(const QString& refusal) {
    screens().login->Set提示文字(refusal);
    if (refusal.contains(noEnterpriseRefusal)) {
        Config::Save保存cfg();
        screens().login->openCreateOrJoin();
        return;
    }
    if (refusal.contains("设备数量已达上限"))
        screens().login->Open设备管理();
    appLifetime().start(returnToLoginForm(refusal));
}

} // namespace

void Agreement::Hello(const Frame& frame) {
    StartSockets& link = *StartSockets::Instance;
    const auto updates = json::readUtf8<std::vector<更新信息>>(frame.payload);
    const auto update = std::ranges::find(updates, QString(更新信息::ownType), &更新信息::软件类型);
    if (update != updates.end() && update->newerThanThisApp()) {
        link.updateOffer.reset();
        link.updateOffer.start(offerAfterLogin(*update));
    }

    if (screens().login->exists()) {
        link.queue.discardParked(AgreementType::TavOLogin); // The page decides anew whether to log in.
        link.queue.resendParked();
        screens().login->初始化();
    }
}

void Agreement::TavOLogin(const Frame& frame) {
    // Only the login page and a reconnection wait for a reply. One that comes otherwise would replace the
    // enterprise's account under the pages, or forget the password of a user who stays logged in.
    if (!StartSockets::Instance->重连中() && !screens().login->exists()) {
        logError("没有等待中的登录，忽略登录回复");
        return;
    }
    const auto reply = *readRequired<登录数据管理Json>(frame.textAfterFlag());
    GameManager& game = *GameManager::Sl实例;
    game.企业版所属账号 = reply.企业版账号;
    game.Cfg.公司名称 = reply.公司名;
    game.企业内昵称 = reply.企业内昵称.isEmpty() ? reply.公司名 : reply.企业内昵称;

    if (StartSockets::Instance->重连中())
        frame.flag() ? acceptReconnection() : refuseReconnection();
    else
        frame.flag() ? acceptLogin(reply) : refuseLogin(reply.错误提示);
}

} // namespace tavo
