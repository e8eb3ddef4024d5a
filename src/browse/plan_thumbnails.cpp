/*
 * Loads the small picture for one media item and keeps it in a cache keyed by kind and index.
 * Pictures are downloaded and shrunk on a worker, while videos try a stored cover first. Panoramas
 * skip the cache, as their picture is already in memory.
 */
#include "browse/plan_thumbnails.h"

#include "link/media_transfer.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/worker.h"
#include "shell/plan_pictures.h"

namespace tavo {
namespace {

using enum 查看素材类型;

constexpr QSizeF thumbnailArea(350, 233);

/// Null when storage has none.
Task<Picture> fetchVideoCover(std::shared_ptr<方案信息类> plan) {
    if (plan->地址位置_ == 方案信息类::地址位置::本地)
        throw Error("出错了 手机版不存在 是否应该是本地上传OSS?");
    if (plan->地址位置_ == 方案信息类::地址位置::绝对路径)
        throw Error("未制作");
    const MediaPath path = co_await plan->返回完整路径_缩略图(视频, 0);
    if (!co_await 文件网络传输::判断oss是否存在(path.url))
        co_return {};
    co_return co_await 文件网络传输::下载图片并保存(path.url, path.local);
}

} // namespace

Task<Picture> PlanThumbnails::load(查看素材类型 kind, int index) {
    if (kind == 全景图)
        co_return cover_;
    const QString key = nameOf(kind) + QString::number(index);
    // A null result counts as not cached, so the next call tries again. A cover standing in for a
    // video is stored like any other picture.
    if (cache_.获取缓存图(key).isNull())
        cache_.添加缓存图(key, co_await (kind == 视频 ? 下载视频缩略图() : shrunkPicture(index)));
    co_return cache_.获取缓存图(key);
}

Task<Picture> PlanThumbnails::shrunkPicture(int index) {
    const Picture picture = co_await 下载图片(plan_, index);
    if (picture.isNull())
        co_return {};
    const QSize size = 缩小后的大小(thumbnailArea, picture.size());
    // The lambda copies its inputs because it runs away from this coroutine's frame.
    co_return co_await onWorker([picture, size] { return resized(picture, size); });
}

Task<Picture> PlanThumbnails::下载视频缩略图() {
    try {
        if (const Picture own = co_await fetchVideoCover(plan_); !own.isNull())
            co_return own;
    } catch (const std::exception& error) {
        // The error ends here, so control falls through to the plan's cover.
        logError(messageOf(error));
    }
    co_return cover_;
}

} // namespace tavo
