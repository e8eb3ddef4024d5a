/*
 * Keeps downloaded covers up to a limit and lets simultaneous requests for one address share a
 * download.
 */
#include "browse/cover_cache.h"

#include "link/media_transfer.h"

namespace tavo {
namespace {

/// In pixels: enough for a card or the preview's header, whatever was uploaded.
constexpr QSize largestCover(1280, 1920);

} // namespace

Task<Picture> CoverCache::load(MediaPath cover) {
    if (covers_.contains(cover.url))
        co_return covers_.value(cover.url);
    co_return co_await downloads_.join(cover.url, download(cover));
}

Task<Picture> CoverCache::download(MediaPath cover) {
    const Picture picture = co_await 文件网络传输::下载图片并保存(cover.url, cover.local, {.bound = largestCover});
    // A failed download isn't stored, so the next request tries again.
    if (!picture.isNull())
        添加缓存图(cover.url, picture);
    co_return picture;
}

bool CoverCache::添加缓存图(const QString& key, const Picture& value) {
    if (covers_.contains(key))
        return false;
    // With 50 covers stored, the next new one evicts those out of view. If all 50 are in view,
    // none goes and the cache grows to 51.
    if (size() >= 最大缓存图个数)
        清空缓存图();
    covers_.insert(key, value);
    return true;
}

void CoverCache::清空缓存图() {
    covers_.removeIf([spared = inView_()](const auto& entry) { return !spared.contains(entry.key()); });
}

} // namespace tavo
