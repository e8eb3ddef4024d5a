// Turns a plan's items into addresses, local paths and storage keys.

#include "data/game_manager.h"
#include "data/plan.h"
#include "data/storage_keys.h"
#include "data/transfer_list.h"
#include "link/media_transfer.h"
#include "platform/log.h"
#include "platform/safe_path.h"

#include <QDateTime>
#include <QFileInfo>

namespace tavo {

namespace {

using Place = 方案信息类::地址位置;
using Kind = 查看素材类型;

MediaPath inStorage(const QString& key, const QString& local) {
    return {文件网络传输::OssHttps目录头() + key, local, key};
}

MediaPath onDevice(const QString& local, const QString& relative) {
    return {local, local, relative};
}

/// A refusal has been logged by the time it is thrown. To the caller it is a file that cannot be loaded.
MediaPath emptyIfRefused(auto resolve) {
    try {
        return resolve();
    } catch (const UnsafePath&) {
        return {};
    }
}

bool isStorefrontCopy(const 方案信息类& plan) {
    return !plan.小程序方案id.isEmpty();
}

/// Whether the items are files of the plan's own folder, and not paths in their own right.
bool hasFolder(const 方案信息类& plan) {
    const Place place = plan.地址位置_;
    return isStorefrontCopy(plan) || place == Place::Oss官方 || place == Place::本地 || place == Place::本地上传Oss;
}

/// A transfer task holds its own copy of the plan, on which `上传完成` says nothing.
bool awaitsUpload(const 方案信息类& plan) {
    const QString code = plan.code();
    if (!plan.上传完成 || 传输列表信息::find(传输列表信息::传输中, code) ||
        传输列表信息::find(传输列表信息::传输失败, code))
        return true;
    return std::ranges::any_of(saveInfo().Local方案信息类, [&](const auto& business) {
        return std::ranges::any_of(business.second,
                                   [&](const auto& listed) { return !listed->上传完成 && listed->code() == code; });
    });
}

/// A copy made before the plan's last upload may show what that upload replaced.
void dropIfStale(const 方案信息类& plan, const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    const QDateTime made = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    if (DateTime::from(made).wholeSeconds() < plan.创建时间.wholeSeconds() && !awaitsUpload(plan)) {
        QFile::remove(path);
        QFile::remove(path + ".Crc64");
    }
}

MediaPath inStorefrontFolder(const 方案信息类& plan, const QString& relative) {
    const QString local = safeJoin(safeChild(GameManager::Sl实例->Cfg.小程序目录, plan.小程序方案id), relative);
    switch (plan.地址位置_) {
    case Place::Oss官方: return inStorage(storageKeys::officialPlans + relative, local);
    case Place::本地上传Oss: return inStorage(storageKeys::storefront() + plan.小程序方案id + '/' + relative, local);
    default: return onDevice(local, relative);
    }
}

/// A file in the folder of a plan that has one.
MediaPath inFolder(const 方案信息类& plan, const QString& fileName) {
    const QString relative = plan.mediaFolder() + '/' + fileName;
    if (isStorefrontCopy(plan))
        return inStorefrontFolder(plan, relative);

    const Config& config = GameManager::Sl实例->Cfg;
    if (plan.isOfficial())
        return inStorage(storageKeys::officialPlans + relative, safeJoin(config._cachepath, relative));
    const QString local = safeJoin(config._DiyFAPath, relative);
    if (plan.地址位置_ == Place::本地)
        return onDevice(local, relative);
    dropIfStale(plan, local);
    return inStorage(storageKeys::ownPlans() + relative, local);
}

/// The item's file, or with a suffix the file beside it.
MediaPath itemPath(const 方案信息类& plan, Kind kind, int index, const QString& suffix = {}) {
    const QStringList items = plan.items(kind);
    if (index < 0 || index >= items.size()) {
        logError("索引错误={0}", index);
        return {};
    }
    const QString item = items[index] + suffix;
    const QString fileName = format("{0}_{1}_{2}", nameOf(kind), plan.名称, item);
    const QString relative = plan.diyID + plan.名称 + '/' + fileName;
    return emptyIfRefused([&]() -> MediaPath {
        if (hasFolder(plan))
            return inFolder(plan, fileName);
        if (plan.地址位置_ == Place::档期设计效果图)
            return inStorage(storageKeys::scheduleData() + item, safeJoin(GameManager::Sl实例->Cfg._档期数据, item));
        if (plan.地址位置_ != Place::绝对路径)
            return {.key = relative};
        if (plan.wasReceived())
            refusePath(item);
        return onDevice(item, relative);
    });
}

/// A video's own cover where it is sure to have one; else the plan's cover stands in for a missing one.
Task<MediaPath> videoThumbnail(const 方案信息类& plan, int index) {
    const MediaPath own = itemPath(plan, Kind::视频, index, videoCoverSuffix);
    if (own.local.isEmpty() || !hasFolder(plan))
        co_return own;
    bool exists = true;
    if (own.url == own.local)
        exists = QFile::exists(own.local);
    else if (plan.isOfficial() && !isStorefrontCopy(plan))
        exists = co_await 文件网络传输::判断oss是否存在(own.key);
    co_return exists ? own : plan.返回完整路径_封面();
}

Task<MediaPath> thumbnail(方案信息类 plan, Kind kind, int index) {
    if (kind == Kind::视频)
        co_return co_await videoThumbnail(plan, index);
    if (kind == Kind::全景图 && hasFolder(plan))
        co_return plan.返回完整路径_封面();
    co_return itemPath(plan, kind, index);
}

} // namespace

MediaPath 方案信息类::返回完整路径_源文件(查看素材类型 kind, int index) const {
    return itemPath(*this, kind, index);
}

Task<MediaPath> 方案信息类::返回完整路径_缩略图(查看素材类型 kind, int index) const {
    return thumbnail(*this, kind, index);
}

MediaPath 方案信息类::返回完整路径_封面() const {
    const QString fileName = "封面_" + 名称 + ".jpg";
    if (!hasFolder(*this)) {
        logError("未知类型");
        return {.url = diyID + 名称 + '/' + fileName};
    }
    return emptyIfRefused([&] { return inFolder(*this, fileName); });
}

QString 方案信息类::返回psd预览图() const {
    if (!isOfficial())
        return "";
    return 文件网络传输::OssHttps目录头() + storageKeys::officialPlans + diyID + 名称 + "/PSD预览图_" + 名称 + ".jpg";
}

} // namespace tavo
