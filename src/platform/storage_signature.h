// The storage service's V4 request signature, for the client that signs and the local bucket that checks.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace tavo {

struct StorageCredentials {
    QString accessKeyId;
    QString secret;
    QString region;
};

/// What a signature covers of a request.
struct StorageRequest {
    QByteArray method;
    QString bucket;
    QString key; ///< Not encoded.

    /// By lower-case name, with "x-oss-date" (as in 20240501T083000Z) among them. Only "content-type", "content-md5"
    /// and "x-oss-…" are signed; others may be present.
    std::map<QByteArray, QByteArray> headers;

    QByteArray query = {}; ///< Encoded, and sorted by name.
};

/// A key as it stands in a request's path: percent-encoded but for its slashes.
QByteArray encodeStorageKey(const QString& key);

QByteArray canonicalRequest(const StorageRequest& request);
QByteArray stringToSign(const StorageRequest& request, const QString& region);

/// The value of the request's "Authorization" header.
QByteArray storageAuthorization(const StorageRequest& request, const StorageCredentials& credentials);

} // namespace tavo
