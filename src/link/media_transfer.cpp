/*
 * Moves media between the device and the bucket, and decides by CRC-64 whether a local file and a
 * stored object are the same. Uploads, downloads and metadata lookups go through the client that a
 * login sets; copying and deleting go through the native side, and listing through a server
 * script. Lookups come in two kinds: storedMetadata turns a failure into "none", while
 * 获取ossObjdata passes it on. Callers choose between them by whether a failed look may pass for an
 * absent object.
 */
#include "link/media_transfer.h"

#include "link/scripts.h"
#include "platform/crc64.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/worker.h"

#include <QFile>

namespace tavo::文件网络传输 {

namespace {

// Checked at each use, so a call before login ends in an Error that the callers' catch blocks
// handle like a network failure.
const StorageClient& storage() {
    if (!client)
        throw Error("尚未登录，无法访问云存储");
    return *client;
}

/// Unlike `判断oss是否存在`, this takes no failure for an answer.
Task<bool> isKnownToBeFree(QString key) {
    try {
        co_return !co_await storage().metadata(bucketName, key);
    } catch (const std::exception& error) {
        logError("{0}: {1}", key, messageOf(error));
        // A failed look means "not known to be free". The upload then leaves the key alone on
        // failure, because an older object may be stored there.
        co_return false;
    }
}

// Makes two lookups. A failure of the first gives false, but a failure of the second throws, which
// leaves the caller's `verified` without a value.
Task<bool> verifyUpload(QString path, QString key, QString localCrc) {
    if (!co_await 判断oss是否存在(key)) {
        logError("上传失败云端不存在：\n 本地={0}", path);
        co_return false;
    }
    const QString storedCrc = (co_await 获取ossObjdata(key)).crc64;
    if (storedCrc != localCrc)
        logError("上传比对失败：\n Oss={0}\n云端crc={1}, 本地crc={2}", key, storedCrc, localCrc);
    co_return storedCrc == localCrc;
}

/// Whether the file is a copy of the object. One that is not is deleted.
Task<bool> keepIfCurrent(QString key, QString path) {
    if (!QFile::exists(path))
        co_return false;
    const QString storedCrc = (co_await 获取ossObjdata(key)).crc64;
    // 得到本地crc64 gives "" on failure, so without the isEmpty test a missing stored checksum and an
    // unreadable file would count as a match.
    if (!storedCrc.isEmpty() && storedCrc == co_await 得到本地crc64(path)) {
        logError(storedCrc + "md5一致");
        co_return true;
    }
    co_await onWorker([path] { QFile::remove(path); });
    co_return false;
}

} // namespace

Task<bool> 判断oss是否存在(QString 地址) {
    co_return (co_await storedMetadata(std::move(地址))).has_value();
}

Task<std::optional<ObjectMetadata>> storedMetadata(QString 地址) {
    try {
        if (地址.isEmpty())
            co_return std::nullopt;
        co_return co_await storage().metadata(bucketName, keyOf(地址));
    } catch (const std::exception& error) {
        logError("{0}: {1}", 地址, messageOf(error));
        co_return std::nullopt;
    }
}

Task<ObjectMetadata> 获取ossObjdata(QString 地址) {
    try {
        if (const auto metadata = co_await storage().metadata(bucketName, keyOf(地址)))
            co_return *metadata;
        throw Error("云端不存在");
    } catch (const std::exception& error) {
        logError("{0}: {1}", 地址, messageOf(error));
        throw;
    }
}

Task<QString> 得到本地crc64(QString path) {
    try {
        if (!QFile::exists(path))
            throw Error(path + "\n不存在");
        co_return co_await onWorker([path] { return crc64OfFile(path); });
    } catch (const std::exception& error) {
        logError(messageOf(error));
        co_return "";
    }
}

Task<QStringList> 输出oss目录下所有文件(QString path, std::function<void(const QStringList&)> 完成回调) {
    const QString reply = co_await 功能相关::访问Php("Zvtavo/Getmuluwenjian.php", {{"path", path}});
    // The reply joins the keys with "?". "a.jpg?b.jpg?" gives two keys, and an empty reply gives
    // an empty list, not one empty key.
    const QStringList keys = reply.split('?', Qt::SkipEmptyParts);
    if (完成回调)
        完成回调(keys);
    co_return keys;
}

Task<> 复制oss文件到oss另一个目录(QString 原地址, QString 目标) {
    try {
        co_await native::begin(native::storageClass, "复制oss文件到oss另一个目录", {keyOf(原地址), keyOf(目标)});
    } catch (const std::exception& error) {
        logError("{0} → {1}: {2}", 原地址, 目标, messageOf(error));
        throw;
    }
}

void 删除oss上的文件s(const QStringList& 地址s) {
    // The deletion is begun here, before the task exists. The task merely waits for its end, under
    // the app's lifetime and not that of the calling page.
    const Promise<> deleted = native::begin(native::storageClass, "删除oss文件s", {QVariant(地址s)});
    appLifetime().start([deleted]() -> Task<> { co_await deleted; });
}

Task<UploadResult> Q3K里上传文件到阿里云(QString 本地地址, QString oss保存地址, ProgressHandler 回调, Action 完成动作) {
    const QString path = 本地地址.replace('\\', '/');
    const QString key = keyOf(oss保存地址);
    // Taken before the transfer, so a file that changes while it is being sent shows up as a
    // mismatch.
    const QString crc = co_await 得到本地crc64(path);
    // Has to be asked before the upload, which itself fills the key.
    const bool keyWasFree = co_await isKnownToBeFree(key);
    // Three states: true, false for a missing object or a different checksum, and no value when
    // something threw. The tests below ask whether there is a value, so 完成动作 also runs after a
    // false, and the clean-up is for the thrown case.
    std::optional<bool> verified;
    try {
        co_await storage().upload(bucketName, key, path, 回调);
        verified = co_await verifyUpload(path, key, crc);
    } catch (const std::exception& error) {
        logError("Failed with error info: {0}", messageOf(error));
    }
    if (verified && 完成动作)
        runLogged(完成动作);
    // Under a key that was taken, what is there now may still be the good old object.
    if (!verified && keyWasFree && co_await 判断oss是否存在(key))
        runLogged([&] { 删除oss上的文件s({key}); });
    co_return {verified.value_or(false), crc};
}

Task<> 异步下载(QString oss下载地址, QString 保存地址, Action 完成动作, ProgressHandler 回调) {
    const QString key = keyOf(oss下载地址);
    const QString path = 保存地址.replace('\\', '/');
    try {
        // An outdated file is already deleted when the download starts. When the file is current,
        // nothing is transferred, but the progress handler still gets one call.
        if (!co_await keepIfCurrent(key, path))
            co_await storage().download(bucketName, key, path, 回调);
        else if (回调)
            回调({1, 1, 1});
        if (完成动作)
            完成动作();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        logError("下载地址={0}", key);
        logError("保存地址={0}", path);
        throw;
    }
}

} // namespace tavo::文件网络传输
