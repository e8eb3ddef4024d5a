/*
 * Describes the storefront's three pictures in one static table and moves them between memory, a
 * local file and storage. Loading brings memory up to date with storage, and replacing goes the
 * other way. Both may be under way at once, so a load gives way: it does not start during an
 * upload, and it drops its result if the picture in memory has changed since it began.
 */
#include "share/storefront_pictures.h"

#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "platform/safe_path.h"
#include "shell/device.h"

#include <QFileInfo>

namespace tavo {

using namespace 文件网络传输;

// The order must match `图类型`, because `of()` uses the enum's value as the index: `背景图` is 2, the
// third entry.
const std::array<StorefrontPicture, 3>& StorefrontPicture::all() {
    static const std::array<StorefrontPicture, 3> pictures{{
        {"小程序logo.jpg", {160, 160}, 企业版信息::小程序LOGO, &小程序数据::ads_logo, &小程序数据::logo_同步},
        {"小程序分享图.jpg",
         {400, 320},
         企业版信息::小程序分享封面图,
         &小程序数据::ads_分享图,
         &小程序数据::分享图_同步},
        {"小程序背景图.jpg", {750, 370}, 企业版信息::小程序顶部图, &小程序数据::ads_bg, &小程序数据::bg_同步},
    }};
    return pictures;
}

QString StorefrontPicture::key() const {
    return storageKeys::storefront() + fileName;
}

QString StorefrontPicture::localFile() const {
    const GameManager& game = *GameManager::Sl实例;
    return safeChild(game.Cfg.小程序目录, game.企业版所属账号 + fileName);
}

Task<> StorefrontPicture::load() const {
    // A new picture brings a new cache key, so comparing keys after each wait tells whether
    // `loaded` was replaced.
    const qint64 before = loaded.cacheKey();
    const auto stillWanted = [this, before] { return loaded.cacheKey() == before; };
    // Until an upload is through, storage holds the former picture, which would overwrite the file being sent.
    if (!uploading.expired())
        co_return;
    const std::optional<ObjectMetadata> stored = co_await storedMetadata(key());
    if (!stored || !stillWanted())
        co_return;
    // The look that found the object also told what it holds, so a file that holds the same needs no second look.
    const QString file = localFile();
    // The file is reused only if storage gives a checksum and the local one equals it. Without a
    // checksum the picture is downloaded.
    const bool kept =
        !stored->crc64.isEmpty() && QFileInfo::exists(file) && stored->crc64 == co_await 得到本地crc64(file);
    const Picture picture = kept ? co_await 下载图片并保存({}, file)
                                 : co_await downloadPictureUnlessReplaced(OssHttps目录头() + key(), file, stillWanted,
                                                                          {.强制检测本地和云的crc64 = true});
    if (!picture.isNull() && stillWanted())
        loaded = picture;
}

void StorefrontPicture::replace(const Picture& picture) const {
    loaded = picture;
    // Overlapping uploads share one token. If a second starts while the first runs, `uploading`
    // expires only when both have ended, so `load()` keeps away until then.
    const std::shared_ptr<void> upload = uploading.expired() ? std::make_shared<char>() : uploading.lock();
    uploading = upload;
    appLifetime().start([upload, picture, file = localFile(), key = key()]() -> Task<> {
        // The upload reads this file, so it has to be written first.
        co_await saveJpeg(picture, file);
        if (!(co_await Q3K里上传文件到阿里云(file, key)).success)
            设备硬件调用::发送吐司("图片上传失败，请重新选择");
    });
}

} // namespace tavo
