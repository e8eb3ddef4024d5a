#include "data/update_info.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/data_folder.h"
#include "platform/json/value.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/number_format.h"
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

/// The script may give the version as a number or as a text.
更新信息 readRow(const json::Value& row) {
    const QString versionText = row["版本号"].text().remove('"');
    const auto version = parseDouble(versionText);
    if (!version)
        throw Error("版本号不是数字：" + versionText);
    return {row["软件类型"].as<QString>(), *version, row["下载地址"].as<QString>()};
}

Task<> checkForUpdate() {
    const QString reply = co_await 功能相关::访问Php("Zvtavo/QiYe/Checkforupdates.php", {{"软件", 更新信息::ownType}});
    if (reply.isEmpty())
        co_return;
    const auto rows = json::Value::parse(reply).elements();
    const 更新信息 newest = rows.empty() ? 更新信息() : readRow(rows.front());
    if (newest.newerThanThisApp())
        执行软件更新(newest);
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
