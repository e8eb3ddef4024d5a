/*
 * Publishing is one chain over the shared storefront object: plans are marked and saved, stray
 * media removed, picture addresses and flags filled in, and last the sync time and the JSON are
 * posted. The order matters, since the JSON carries what the earlier steps have set.
 * publishStorefront wraps the chain and turns its outcome into the two flags that updateSyncState
 * later works with.
 */
#include "share/storefront_sync.h"

#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/worker.h"
#include "share/storefront_pictures.h"
#include "shell/waiting.h"

namespace tavo {
namespace {

using 地址位置 = 方案信息类::地址位置;

// One list serves both the check in updateSyncState and the setting in runSync, so a new flag has
// to be added only here.
constexpr std::array syncFlags{&小程序数据::name_同步,      &小程序数据::tel_同步,  &小程序数据::address_同步,
                               &小程序数据::introduce_同步, &小程序数据::logo_同步, &小程序数据::bg_同步,
                               &小程序数据::分享图_同步};

小程序数据& storefront() {
    return *saveInfo().小程序数据;
}

// A part counts wherever it stands in the path, and an empty part matches every path.
bool holdsAny(const QString& path, const QStringList& parts) {
    return std::ranges::any_of(parts, [&](const QString& part) { return path.contains(part); });
}

Task<> savePlans(WaitingOverlay* overlay) {
    // A copy of the list, because the loop suspends at each plan and the storefront's own list may
    // change meanwhile. The plans themselves are shared, so the flags reach the originals.
    const List<小程序方案data> plans = storefront().小程序方案s;
    for (int n = 0; const auto& plan : plans) {
        overlay->setText(format("同步方案中...  {0}/{1}", ++n, plans.size()));
        co_await frames();
        plan->已同步 = true;
        plan->保存方案到企业版数据库();
    }
}

Task<> removeStrayMedia() {
    QStringList ids;
    for (const auto& plan : storefront().小程序方案s)
        ids << plan->方案数据->小程序方案id;

    QStringList kept = ids;
    for (const StorefrontPicture& picture : StorefrontPicture::all())
        kept << picture.fileName;
    QStringList keys = co_await 文件网络传输::输出oss目录下所有文件(storageKeys::storefront());
    // This strikes keys off the list of deletions: those outside the storefront's folder, and
    // those that name a plan or a storefront picture.
    keys.removeIf(
        [&](const QString& key) { return !key.startsWith(storageKeys::storefront()) || holdsAny(key, kept); });
    if (!keys.isEmpty())
        文件网络传输::删除oss上的文件s(keys);

    // An empty path must stop here, because QDir would take it for the working directory and its
    // folders would be removed.
    const QString localFolder = GameManager::Sl实例->Cfg.小程序目录;
    if (localFolder.isEmpty())
        co_return;
    for (const QFileInfo& folder :
         QDir(localFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // The two named folders belong to no plan and stay; 点赞信息 is where LikedItem keeps its
        // copies.
        if (const QString path = folder.filePath(); !holdsAny(path, ids + QStringList{"/头像信息", "/点赞信息"}))
            appLifetime().start(onWorker([path] { removeFolder(path); }));
    }
}

void relocatePlans(地址位置 from, 地址位置 to) {
    for (const auto& plan : storefront().小程序方案s) {
        if (plan->方案数据->地址位置_ == from)
            plan->方案数据->地址位置_ = to;
    }
}

/// The mini program expects uploaded plans to be called local. Nothing else ever sees them so.
QString submission() {
    // Nothing suspends between the two swaps, so no other coroutine on this thread meets the plans
    // in their borrowed state.
    relocatePlans(地址位置::本地上传Oss, 地址位置::本地);
    QString text = json::write(storefront());
    relocatePlans(地址位置::本地, 地址位置::本地上传Oss);
    return text;
}

Task<QString> runSync(WaitingOverlay* overlay) {
    const QString tel = GameManager::Sl实例->企业版所属账号;
    co_await savePlans(overlay);
    co_await removeStrayMedia();
    for (const StorefrontPicture& picture : StorefrontPicture::all()) {
        if (!picture.loaded.isNull())
            storefront().*picture.address =
                文件网络传输::OssHttps目录头() + picture.key() + 文件网络传输::reencodeAsJpeg;
    }
    for (const auto flag : syncFlags)
        storefront().*flag = true;
    storefront().最后同步时间 = DateTime::now();
    co_await 功能相关::访问Php("Zvtavo/QiYe/Save/SmallRoutine/SyncSRtime.php",
                               {{"tel", tel}, {"time", storefront().最后同步时间.toString("G")}});
    storefront().全部同步完成 = true;
    overlay->setText("提交给小程序...");
    co_await frames();
    co_return co_await 功能相关::访问Php("Zvtavo/sr/syncsr.php", {{"tel", tel}, {"json", submission()}});
}

} // namespace

void updateSyncState() {
    小程序数据& data = storefront();
    data.全部同步完成 = !data.changedSinceSync &&
                        std::ranges::all_of(syncFlags, [&](auto flag) { return data.*flag; }) &&
                        std::ranges::all_of(data.小程序方案s, &小程序方案data::已同步);
}

Task<bool> publishStorefront() {
    const auto 加载中 = 等待("小程序同步中...");
    bool succeeded = false;
    try {
        const QString reply = co_await runSync(加载中.get());
        succeeded = reply.contains("成功");
        if (!succeeded)
            logError(reply);
    } catch (const std::exception& error) {
        logError(messageOf(error));
        // If writing the JSON throws, submission never reaches its second swap, so it is made up
        // for here.
        relocatePlans(地址位置::本地, 地址位置::本地上传Oss);
    }
    // By the time a submission fails, the plans and the flags may already say synced.
    // changedSinceSync then keeps updateSyncState from reporting success.
    storefront().changedSinceSync = !succeeded;
    storefront().全部同步完成 = succeeded;
    co_return succeeded;
}

} // namespace tavo
