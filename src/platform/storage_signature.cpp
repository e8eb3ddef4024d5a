/*
 * Computes the authorization header in stages: the request is written out in a canonical form, its
 * hash goes into the string to sign, and a key derived from the secret signs that string. The time
 * header feeds both the scope and the string, so it must be in the request beforehand. Whoever
 * checks a signature has to arrive at the same bytes.
 */
#include "platform/storage_signature.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUrl>

namespace tavo {

namespace {

constexpr const char* algorithm = "OSS4-HMAC-SHA256";

bool isSigned(const QByteArray& header) {
    return header == "content-type" || header == "content-md5" || header.startsWith("x-oss-");
}

QByteArray timeOf(const StorageRequest& request) {
    const auto date = request.headers.find("x-oss-date");
    return date == request.headers.end() ? QByteArray() : date->second;
}

QByteArrayList scopeOf(const StorageRequest& request, const QString& region) {
    return {timeOf(request).left(8), region.toUtf8(), "oss", "aliyun_v4_request"};
}

// Gives raw bytes, which signingKey feeds back in as the next key. Qt takes the message first and
// the key second.
QByteArray hmac(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

/// The key of a day's scope. It takes four hashes to derive, and a day's requests share it.
QByteArray signingKey(const QString& secret, const QByteArrayList& scope) {
    // One key is remembered per thread, so no lock is needed. A new day, region or secret differs
    // from what is stored and derives the key anew.
    thread_local struct {
        QString secret;
        QByteArrayList scope;
        QByteArray key;
    } last;
    if (last.key.isEmpty() || last.secret != secret || last.scope != scope) {
        QByteArray key = "aliyun_v4" + secret.toUtf8();
        for (const QByteArray& step : scope)
            key = hmac(key, step);
        last = {secret, scope, key};
    }
    return last.key;
}

} // namespace

QByteArray encodeStorageKey(const QString& key) {
    return QUrl::toPercentEncoding(key, "/");
}

QByteArray canonicalRequest(const StorageRequest& request) {
    QByteArray headers;
    // The map yields the names in sorted order, as the canonical form needs. Each entry ends in a
    // newline, so the join below leaves an empty line after them.
    for (const auto& [name, value] : request.headers) {
        if (isSigned(name))
            headers += name + ':' + value.trimmed() + '\n';
    }
    // The bucket belongs to the signed path even when the address names it in the host.
    const QByteArray path = encodeStorageKey('/' + request.bucket + '/' + request.key);
    const QByteArray additionalHeaders;
    return QByteArrayList{request.method, path, request.query, headers, additionalHeaders, "UNSIGNED-PAYLOAD"}.join(
        '\n');
}

QByteArray stringToSign(const StorageRequest& request, const QString& region) {
    const QByteArray digest = QCryptographicHash::hash(canonicalRequest(request), QCryptographicHash::Sha256).toHex();
    return QByteArrayList{algorithm, timeOf(request), scopeOf(request, region).join('/'), digest}.join('\n');
}

QByteArray storageAuthorization(const StorageRequest& request, const StorageCredentials& credentials) {
    const QByteArrayList scope = scopeOf(request, credentials.region);
    const QByteArray key = signingKey(credentials.secret, scope);
    return QByteArray(algorithm) + " Credential=" + credentials.accessKeyId.toUtf8() + '/' + scope.join('/') +
           ",Signature=" + hmac(key, stringToSign(request, credentials.region)).toHex();
}

} // namespace tavo
