/*
 * Chooses between a local video file and its stream by comparing checksums. The local checksum is
 * kept in a small file beside the video, so that it need not be computed at each playing. When
 * streaming is chosen, a background download refreshes the copy and then its checksum.
 */
#include "browse/video_cache.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tavo {
namespace {

QString sidecarOf(const QString& path) {
    return path + ".Crc64";
}

Task<QString> writeSidecar(QString path) {
    const QString checksum = co_await 文件网络传输::得到本地crc64(path);
    // A failed write is only logged; the checksum is still returned, and the next call computes it
    // again.
    if (!checksum.isEmpty())
        runLogged([&] { writeFile(sidecarOf(path), checksum.toLatin1() + '\n'); });
    co_return checksum;
}

/// From the sidecar, which is made anew when it is missing or unreadable.
Task<QString> localChecksum(QString path) {
    QFile sidecar(sidecarOf(path));
    // The read is limited to one short line, and trimming removes the newline that writeSidecar
    // adds.
    const QString kept = sidecar.open(QIODevice::ReadOnly) ? QString::fromUtf8(sidecar.readLine(64)).trimmed() : "";
    co_return kept.isEmpty() ? co_await writeSidecar(path) : kept;
}

Task<bool> isOutdated(MediaPath video) {
    const QString local = co_await localChecksum(video.local);
    try {
        co_return (co_await 文件网络传输::获取ossObjdata(video.key)).crc64 != local;
    } catch (const std::exception&) {
        co_return false; // Streaming would fail as well.
    }
}

/// Gives no picture: it only shares the registry with the downloads that do.
Task<Picture> download(MediaPath video) {
    // The old checksum goes before the video is replaced. Left in place, it would describe the
    // wrong file if the work stopped between the download and the new sidecar.
    QFile::remove(sidecarOf(video.local));
    co_await 文件网络传输::异步下载(video.key, video.local);
    co_await writeSidecar(video.local);
    co_return {};
}

} // namespace

Task<QUrl> verifiedVideoSource(MediaPath video) {
    // Equal paths mean that there is no stored object to compare with.
    const bool onlyOnDevice = video.url == video.local;
    if (onlyOnDevice || (QFile::exists(video.local) && !co_await isOutdated(video)))
        co_return QUrl::fromLocalFile(video.local);
    co_return streamAndKeep(video);
}

QUrl streamAndKeep(const MediaPath& video) {
    auto& downloads = GameManager::Sl实例->后台下载任务;
    // Without a local path there is nowhere to keep a copy, so the video only streams.
    if (!video.local.isEmpty() && !downloads.contains(video.key))
        appLifetime().start(downloads.join(video.key, download(video)));
    return 文件网络传输::requestUrl(video.url);
}

} // namespace tavo
