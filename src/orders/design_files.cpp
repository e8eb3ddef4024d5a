/*
 * Turns a design item's path into its storage address, device file and storage key, and moves
 * files between the two places. Storing and removing both start from `designFile` and go no
 * further when it comes back empty. A video's cover lies beside the video, under the same path
 * plus a suffix.
 */
#include "orders/design_files.h"

#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "platform/files.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "platform/worker.h"

#include <QDateTime>
#include <QFileInfo>

namespace tavo {
namespace {

Task<> removeLocalCopy(QString file) {
    // The write time is noted before the wait, so a file stored under the same name in the
    // meantime differs from it and is kept.
    const QDateTime written = QFileInfo(file).lastModified();
    co_await delay(1s);
    co_await onWorker([file, written] {
        if (QFileInfo(file).lastModified() != written)
            return; // A new upload has taken the freed name.
        for (const QString& suffix : {QString(), videoCoverSuffix, QString(".Crc64")})
            QFile::remove(file + suffix);
    });
}

} // namespace

// For the code "K7", the path "K7/3.jpg" passes, while "K8/3.jpg" gives an empty result.
MediaPath designFile(const QString& scheduleCode, const QString& 路径) {
    // A plan separates its items by ";".
    if (!isPathSegment(scheduleCode) || !路径.startsWith(scheduleCode + '/') || 路径.contains(';') ||
        !isPathSegment(路径.mid(scheduleCode.size() + 1)))
        return {};
    const QString key = storageKeys::scheduleData() + 路径;
    return {文件网络传输::OssHttps目录头() + key, safeJoin(GameManager::Sl实例->Cfg._档期数据, 路径), key};
}

MediaPath designThumbnailFile(const QString& scheduleCode, const DesignItem& item) {
    const MediaPath file = designFile(scheduleCode, item.路径);
    if (file.local.isEmpty() || item.类型 != 查看素材类型::视频)
        return file;
    return designFile(scheduleCode, item.路径 + videoCoverSuffix);
}

Task<bool> storeDesignFile(QString scheduleCode, DesignItem item, QString source, Picture cover,
                           std::function<void(double percent)> progress) {
    try {
        const MediaPath file = designFile(scheduleCode, item.路径);
        if (file.local.isEmpty())
            refusePath(item.路径);
        // The device copy comes first because the upload reads that copy and not the picked file,
        // which may lie anywhere.
        co_await onWorker([source, file] { copyFile(source, file.local); });
        const auto report = [progress](TransferProgress sent) { progress(sent.percent()); };
        if (!(co_await 文件网络传输::Q3K里上传文件到阿里云(file.local, file.key, report)).success)
            co_return false;
        if (item.类型 != 查看素材类型::视频)
            co_return true;

        const MediaPath coverFile = designThumbnailFile(scheduleCode, item);
        co_await saveJpeg(cover, coverFile.local);
        // A video counts as stored only once its cover has arrived too, so a failed cover makes
        // the whole item fail.
        co_return (co_await 文件网络传输::Q3K里上传文件到阿里云(coverFile.local, coverFile.key)).success;
    } catch (const std::exception& error) {
        logError("{0}", messageOf(error));
        co_return false;
    }
}

void removeDesignFile(const QString& scheduleCode, const DesignItem& item) {
    const MediaPath file = designFile(scheduleCode, item.路径);
    if (file.local.isEmpty())
        return;
    // Started on the app's lifetime, since the wait may outlast the page that asked for the
    // removal.
    appLifetime().start(removeLocalCopy(file.local));
    QStringList keys{file.key};
    if (item.类型 == 查看素材类型::视频)
        keys << file.key + videoCoverSuffix;
    runLogged([&] { 文件网络传输::删除oss上的文件s(keys); });
}

} // namespace tavo
