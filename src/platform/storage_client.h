// A client of the object-storage service. Files are streamed, never held in memory whole.
#pragma once

#include "platform/http.h"
#include "platform/storage_signature.h"

namespace tavo {

struct ObjectMetadata {
    QString crc64;
    qint64 size = 0;
};

/// Keys are given unencoded. A failure throws. The tasks hold all that they need, so they may outlive the client.
class StorageClient {
public:
    /// The endpoint is a host with an optional port. Any scheme in front of it is ignored: a loopback host is spoken
    /// to in plain HTTP and every other in HTTPS.
    StorageClient(const QString& endpoint, StorageCredentials credentials);

    /// Nothing when there is no such object.
    Task<std::optional<ObjectMetadata>> metadata(const QString& bucket, const QString& key) const;

    Task<> upload(const QString& bucket, const QString& key, const QString& path, ProgressHandler progress = {}) const;

    /// The file appears, with its folder, only once all of it has arrived and matches the object's checksum.
    Task<> download(const QString& bucket, const QString& key, const QString& path,
                    ProgressHandler progress = {}) const;

    Task<> copy(const QString& bucket, const QString& sourceKey, const QString& key) const;

    /// Removing an object that does not exist succeeds.
    Task<> remove(const QString& bucket, const QString& key) const;

    /// The bucket is named in the host, or in the path when the endpoint is an IP address or "localhost".
    QUrl urlOf(const QString& bucket, const QString& key) const;

private:
    http::Request sign(StorageRequest request) const;

    QUrl endpoint_;
    StorageCredentials credentials_;
};

} // namespace tavo
