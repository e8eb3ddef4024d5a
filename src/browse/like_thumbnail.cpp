/*
 * Tries the sources in order of cost: the thumbnail cache, the shared pool of full pictures, then
 * a download, and scales down whatever full picture it gets.
 */
#include "browse/like_thumbnail.h"

#include "link/media_transfer.h"
#include "platform/worker.h"
#include "shell/plan_pictures.h"

namespace tavo {

Task<Picture> likeThumbnail(std::shared_ptr<like> liked, UI缩略图缓存* cache, QSizeF area,
                            std::function<void(const Picture&)> downloaded) {
    const auto plan = liked->得到方案信息类();
    if (!plan)
        co_return {};
    if (Picture cached = cache ? cache->获取缓存图(*liked) : Picture(); !cached.isNull())
        co_return cached;

    Picture full = 方案的缓存池::方案图池提取图片(*plan, liked->内容类型, liked->内容索引);
    if (full.isNull()) {
        const MediaPath path = co_await liked->返回完整路径_缩略图();
        full = co_await 文件网络传输::下载图片并保存(path.url, path.local);
        if (full.isNull())
            co_return {};
        if (downloaded)
            downloaded(full);
    }
    // The worker gets its own copies of picture and size, so it touches nothing of this coroutine.
    // `cache` is used again after the awaits and so must outlive them.
    const Picture small =
        co_await onWorker([full, size = 缩小后的大小(area, full.size())] { return resized(full, size); });
    if (cache)
        cache->添加缓存图(*liked, small);
    co_return small;
}

} // namespace tavo
