/*
 * Builds the application object, starts its outside services and keeps track of the current
 * browsing record. The socket, push service and WeChat bridge wait for the user's agreement. The
 * current record is remembered by its code and looked up afresh on each use, so removing it from
 * the list is enough to leave none current.
 */
#include "data/game_manager.h"

#include "data/new_visit.h"
#include "data/screens.h"
#include "link/media_transfer.h"
#include "link/start_sockets.h"
#include "platform/files.h"
#include "platform/native.h"

#include <QLocale>

namespace tavo {

GameManager::GameManager() {
    // Set first, so that code run by the calls below can already reach the object.
    Sl实例 = this;
    加载Cfg();
    SaveInfo = {}; // Anew, since the storefront's defaults come from the configuration.
    native::returnedToForeground().listen(lifetime_, [this] { 后台切回前台回调(); });
}

GameManager::~GameManager() {
    // An object that a later one has replaced must not clear the pointer to its successor.
    if (Sl实例 == this)
        Sl实例 = nullptr;
}

void GameManager::软件初始化相关() {
    native::host().keepScreenOn();
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // A long transcode uses more processor time than Android grants without this signal.
    if (native::host().isAndroid())
        native::call("com.arthenica.ffmpegkit.FFmpegKitConfig", "ignoreSignal", {"SIGXCPU"});
}

void GameManager::用户协议回调(bool 同意) {
    if (!同意)
        return native::host().quit();
    StartSockets::Instance->连接服务器();
    初始化极光推送();
    native::call(native::weChatClass, "GetInstance");
}

void GameManager::初始化极光推送() {
    native::Push& push = native::host().push();
    push.setConsent(true);
    push.initialise("GameManager");
    push.setDebug(false);
    if (!push.hasChannel("传输服务")) {
        push.createChannelGroup({"传输", "UpDown"});
        push.createChannel({"传输服务", "用于上传下载方案", "传输"});
    }
    // This one channel stands for the whole group. A channel added here later needs its own test
    // to reach devices that already have "企业消息".
    if (!push.hasChannel("企业消息")) {
        push.createChannelGroup({"消息", "消息"});
        push.createChannel({"企业消息", "用于接收企业消息", "消息"});
        push.createChannel({"公共消息", "用于接收Zorvek活动通知", "消息", native::Importance::High});
    }
    push.setChannel("企业消息");
}

QString GameManager::用户账号() const {
    return Cfg.本机默认登录的TEL.isNull() ? "" : Cfg.本机默认登录的TEL;
}

bool GameManager::预览模式() {
    return Sl实例->用户账号().isEmpty() && !screens().已成功登录;
}

void GameManager::当前正在浏览(QString code) {
    // The old record has to be handled before the code changes, because currentVisit finds it by
    // that code.
    if (const auto ended = currentVisit()) {
        ended->浏览时间 = DateTime::now();
        ended->浏览记录socket同步();
    }
    const auto next = SaveInfo.总浏览记录.find(code);
    _当前正在浏览码 = next && next->归属账号 == 用户账号() ? code : "";
    正在浏览修改完成后回调();
}

std::shared_ptr<浏览记录> GameManager::Get_浏览记录() {
    if (const auto current = currentVisit())
        return current;
    const auto visit = createVisit();
    // The code is looked up in 总浏览记录, so the new record becomes current only if it is listed by
    // now.
    当前正在浏览(visit->code());
    return visit;
}

// The code is taken by value, since a reference into the record could dangle once the record is
// removed.
void GameManager::forgetVisit(QString code) {
    // Removal comes first: the call below then finds no current record and neither stamps nor
    // announces the deleted one.
    SaveInfo.总浏览记录.remove(code);
    if (code == _当前正在浏览码)
        当前正在浏览("");
}

QString GameManager::阿里云官方方案目录头() {
    return 文件网络传输::OssHttps目录头() + "ZvTavO/婚礼素材方案/";
}

bool GameManager::CopyFolder(const QString& sourceFolder, const QString& destFolder) {
    return copyFolder(sourceFolder, destFolder);
}

} // namespace tavo
