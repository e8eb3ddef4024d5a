/*
 * Answers the native storage calls through one client, which exists once "SetOSSManager" has been
 * called. Copies and deletes queue by key before they reach the client, whereas `upload` relies on
 * its caller to queue it.
 */
#include "host/storage_service.h"

#include "platform/crc64.h"
#include "platform/native.h"
#include "platform/settings.h"
#include "platform/worker.h"

namespace tavo {

StorageService::StorageService(NativeMethods& methods) {
    methods.immediate.add(
        native::storageClass, "SetOSSManager",
        [this](const QString& id, const QString& secret, const QString& address, const QString& bucket) {
            // A further call replaces the client, and the region is the one in the settings at
            // that moment.
            client_.emplace(address, StorageCredentials{id, secret, settings().storageRegion});
            bucket_ = bucket;
        });
    methods.slow.add(native::storageClass, "复制oss文件到oss另一个目录",
                     [this](const QString& source, const QString& target) {
                         // Queued under both keys, so that it waits for earlier work on the
                         // source, which it reads, and on the target, which it writes.
                         return enqueue({source, target}, copy(source, target));
                     });
    methods.slow.add(native::storageClass, "删除oss文件s",
                     [this](const QStringList& keys) { return enqueue(keys, remove(keys)); });
}

const StorageClient& StorageService::client() const {
    if (!client_)
        throw Error("尚未设置存储服务");
    return *client_;
}

// The parameters are values because the coroutine may still run when the caller's strings are
// gone.
Task<> StorageService::upload(QString path, QString key) const {
    const QString checksum = co_await onWorker([path] { return crc64OfFile(path); });
    co_await client().upload(bucket_, key, path);
    const auto stored = co_await client().metadata(bucket_, key);
    // An object that cannot be found after the upload counts as a mismatch too.
    if (!stored || stored->crc64 != checksum)
        throw Error("上传后的校验值不一致：" + key);
}

Task<> StorageService::copy(QString source, QString target) const {
    co_await client().copy(bucket_, source, target);
}

/// One key that fails does not keep the others.
Task<> StorageService::remove(QStringList keys) const {
    std::exception_ptr failure;
    for (const QString& key : keys) {
        try {
            if (!key.isEmpty()) // Without a key the request would be about the bucket itself.
                co_await client().remove(bucket_, key);
        } catch (const Error&) {
            // Of several failures the last one is reported: if "a" and "c" out of "a", "b", "c"
            // fail, the caller gets the error for "c". An exception that is not an `Error` ends
            // the loop at once.
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavo
