#include "data/update_info.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/data_folder.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/native.h"
#include "shell/device.h"
#include "shell/update_popup.h"

namespace tavo::设备硬件调用 {

namespace {

/// From this level on, another app may not be given a file's path.
constexpr int firstSdkWithContentUris = 24;

void install() {
    native::Intent intent{.action = native::viewAction, .data = "file://" + apkFilePath(), .type = native::packageType};
    if (AndroidSdkVersion() >= firstSdkWithContentUris) {
        const QVariantList file{native::currentActivity, "com.qmpx.ZvKorun.provider", apkFilePath()};
        intent.data = native::call(native::fileProviderClass, "getUriForFile", file).toString();
        intent.grantsRead = true;
    }
    native::host().startActivity(intent);
}

/// The download ends well only when the file has the stored package's checksum.
Task<> downloadAndInstall(安卓更新下载& popup, QString key) {
    try {
        co_await 文件网络传输::异步下载(key, apkFilePath(), {},
                                        [&popup](TransferProgress done) { popup.设置进度(float(done.percent())); });
    } catch (const std::exception& error) {
        logError("更新下载失败：{0}", messageOf(error));
        popup.destroy();
        co_return;
    }
    install();
}

void startDownload(const QString& key) {
    if (UIManager::Sl实例->全屏弹窗.find(安卓更新下载::name))
        return;
    auto& popup = ui::create<安卓更新下载>();
    popup.start(downloadAndInstall(popup, key));
}

Task<> checkForUpdate() {
    const QString reply = co_await 功能相关::访问Php("Zvtavo/QiYe/Checkforupdates.php", {{"软件", 更新信息::ownType}});
    if (reply.isEmpty())
        co_return;
    const auto rows = json::read<List<更新信息>>(reply);
    if (!rows.empty() && rows.front()->newerThanThisApp())
        执行软件更新(*rows.front());
    else
        发送吐司("软件已经是最新!");
}

} // namespace

void 检查更新() {
    appLifetime().start(checkForUpdate());
}

void 执行软件更新(const 更新信息& T) {
    // The dismissal follows the button too, so it alone starts the download, whichever way the dialog closes.
    确认弹窗_单("发现新版本", "立即更新软件", {}, "更新", [key = T.下载地址] { startDownload(key); });
}

QString apkFilePath() {
    return dataFolder() + "/TavoUpdate.apk";
}

} // namespace tavo::设备硬件调用
