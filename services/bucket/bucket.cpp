/*
 * Answers HTTP requests to read, store, copy and delete objects, and to deliver pictures in
 * processed form. A request first passes `intercept`, if that is set, and `serve` then moves it to
 * a worker thread. There `respond` checks the path, the key and the signature, in this order,
 * before the store is touched. The finished response goes back to the thread that owns the pool
 * and is sent from there. Workers share the object store, which does its own locking, and the
 * picture cache, which is guarded by `picturesInUse_`.
 */
#include "services/bucket/bucket.h"

#include "platform/crc64.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/storage_signature.h"
#include "services/bucket/image_process.h"

#include <QCryptographicHash>
#include <QTemporaryFile>

#include <sodium.h>

namespace tavo::services {
namespace {

// 5 GiB. The cast comes before the shift because the result does not fit an int.
constexpr qint64 maxObjectBytes = qint64(5) << 30;
constexpr qint64 maxPictureBytes = 100 << 20;
constexpr qsizetype pictureCacheBytes = 64 << 20;
constexpr const char* checksumHeader = "x-oss-hash-crc64ecma";

// The message is escaped because it can quote text from the request. The code goes in as it is, so
// it must be plain text.
HttpResponse failure(int status, const QString& code, const QString& message = {}) {
    const QString xml = format("<Error><Code>{0}</Code><Message>{1}</Message></Error>", code, message.toHtmlEscaped());
    return {.status = status, .headers = {{"Content-Type", "application/xml"}}, .body = xml.toUtf8()};
}

/// By content, since keys mislead: a video's cover has no extension, and "logo.png" may hold a JPEG.
QByteArray contentType(const QByteArray& start) {
    if (start.startsWith("\xFF\xD8"))
        return "image/jpeg";
    if (start.startsWith("\x89PNG"))
        return "image/png";
    // In this family of formats the bytes 4 to 7 are "ftyp" and the brand follows at 8, so "heic"
    // and "heix" both count as HEIC and other brands as video. On content that is too short `mid`
    // gives less or nothing, and the type falls through to the general one.
    if (start.mid(4, 4) == "ftyp")
        return start.mid(8, 3) == "hei" ? "image/heic" : "video/mp4";
    return "application/octet-stream";
}

HttpHeaders objectHeaders(const QByteArray& start, const QString& crc64) {
    return {{"Content-Type", contentType(start)}, {"Accept-Ranges", "bytes"}, {checksumHeader, crc64.toLatin1()}};
}

bool matchesDigest(const HttpRequest& request) {
    // The digest is optional. When it is given without a spooled body, it must be the digest of no
    // bytes.
    if (!request.headers.contains("content-md5"))
        return true;
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (request.spooledBody && request.spooledBody->seek(0))
        md5.addData(request.spooledBody.get());
    return md5.result().toBase64() == request.headers.value("content-md5");
}

// Makes the signature independent of the order in which parameters were sent: "uploads&a=1"
// becomes "a=1&uploads".
QByteArray sortedQuery(const QByteArray& query) {
    QByteArrayList pairs = query.split('&');
    std::ranges::sort(pairs);
    return pairs.join('&');
}

} // namespace

// The members are built in the order of their declaration: `root_` reads the name from `access_`
// because the argument has been moved from, and the server needs the incoming folder of
// `objects_`. Bodies are spooled into that folder so that `adopt` can take them over.
Bucket::Bucket(const QString& folder, BucketAccess access)
    : access_(std::move(access)),
      root_('/' + access_.name + '/'),
      objects_(folder),
      server_(
          [this](const HttpRequest& request, const HttpResponder& responder) {
              if (!intercept || !intercept(request, responder))
                  serve(request, responder);
          },
          {.maxBodyBytes = maxObjectBytes, .spoolFolder = objects_.incomingFolder()}),
      pictures_(pictureCacheBytes) {}

Bucket::~Bucket() {
    // Tasks that have not started are dropped without an answer. Running ones use the members
    // through `this`, so they must end before any member is destroyed.
    workers_.clear();
    workers_.waitForDone();
}

QString Bucket::publicAddress() const {
    return format("http://127.0.0.1:{0}{1}", port(), root_);
}

void Bucket::serve(const HttpRequest& request, const HttpResponder& responder) {
    // The request and the responder are captured by value, since the work outlives this call.
    workers_.start([this, request, responder] {
        HttpResponse response;
        try {
            response = respond(request);
        } catch (const std::exception& error) {
            logError("The bucket failed on {0}: {1}", request.path, messageOf(error));
            response = failure(500, "InternalError");
        }
        // The pool object serves as the context, so the call is queued to the thread it belongs to
        // and not run on the worker.
        QMetaObject::invokeMethod(&workers_, [responder, response] { responder.send(response); });
    });
}

HttpResponse Bucket::respond(const HttpRequest& request) {
    // `root_` ends in "/", so the bucket's name alone, without a slash after it, is refused here
    // too.
    if (!request.path.startsWith(root_))
        return failure(404, "NoSuchBucket");
    const QString key = request.path.sliced(root_.size());
    if (!ObjectStore::isValidKey(key))
        return failure(400, "InvalidObjectName");
    if (!isAllowed(request, key))
        return failure(403, request.headers.contains("authorization") ? "SignatureDoesNotMatch" : "AccessDenied");

    if (request.method == "GET" || request.method == "HEAD")
        return get(request, key);
    if (request.method == "PUT")
        return put(request, key);
    if (request.method != "DELETE")
        return failure(405, "MethodNotAllowed");
    objects_.remove(key);
    return {.status = 204};
}

bool Bucket::isAllowed(const HttpRequest& request, const QString& key) const {
    // Without a signature only reading is allowed. A request that carries one is checked even if
    // it only reads.
    if (!request.headers.contains("authorization"))
        return request.method == "GET" || request.method == "HEAD";
    if (!request.headers.contains("x-oss-date"))
        return false;
    const QByteArray expected = storageAuthorization(
        {request.method, access_.name, key, request.headers.toStdMap(), sortedQuery(request.query)},
        {access_.accessId, access_.secret, access_.region});
    // Clients may write a space after each comma, which the expected text is compared without. The
    // sizes must be equal first, because `sodium_memcmp` reads the same number of bytes from both
    // sides.
    const QByteArray given = request.headers.value("authorization").replace(", ", ",");
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

HttpResponse Bucket::get(const HttpRequest& request, const QString& key) {
    const auto query = parseForm(request.query);
    if (!query)
        return failure(400, "InvalidArgument");
    const StoredObject object = objects_.open(key);
    if (!object)
        return failure(404, "NoSuchKey");
    if (query->contains("x-oss-process"))
        return processed(object, query->value("x-oss-process"));
    // `peek` leaves the position at the start, so the file can still be sent from its first byte.
    return {.headers = objectHeaders(object.file->peek(16), object.crc64), .file = object.file};
}

HttpResponse Bucket::processed(const StoredObject& object, const QString& process) {
    if (object.file->size() > maxPictureBytes)
        return failure(400, "ImageTooLarge");
    // The checksum stands for the content, so a rewritten object gets a new entry and equal
    // objects share one.
    const QString version = object.crc64 + ':' + process;
    QByteArray bytes;
    // The lock lasts to the end of this statement. The bytes are copied under it because an
    // insertion by another worker can evict the entry and delete what `cached` points to.
    if (const std::scoped_lock lock(picturesInUse_); const QByteArray* cached = pictures_.object(version))
        bytes = *cached;
    if (bytes.isEmpty()) {
        try {
            bytes = processImage(object.file->readAll(), process);
        } catch (const Error& error) {
            return failure(400, "InvalidArgument", messageOf(error));
        }
        const std::scoped_lock lock(picturesInUse_);
        // The cache owns the new array and counts its cost in bytes. It may delete the array at
        // once if it is too large, so the response uses `bytes`.
        pictures_.insert(version, new QByteArray(bytes), bytes.size());
    }
    return {.headers = objectHeaders(bytes, crc64Of(bytes)), .body = bytes};
}

HttpResponse Bucket::put(const HttpRequest& request, const QString& key) {
    if (request.headers.contains("x-oss-copy-source"))
        return copy(QUrl::fromPercentEncoding(request.headers.value("x-oss-copy-source")), key);
    if (!matchesDigest(request))
        return failure(400, "InvalidDigest");
    if (request.spooledBody)
        objects_.adopt(key, request.spooledBody->fileName());
    else
        objects_.put(key, {});
    return stored(key);
}

HttpResponse Bucket::copy(const QString& source, const QString& key) {
    // `mid` accepts a source shorter than the root, so the prefix can be checked afterwards.
    const QString sourceKey = source.mid(root_.size());
    if (!source.startsWith(root_) || !ObjectStore::isValidKey(sourceKey))
        return failure(400, "InvalidArgument");
    return objects_.copy(sourceKey, key) ? stored(key) : failure(404, "NoSuchKey");
}

HttpResponse Bucket::stored(const QString& key) const {
    return {.headers = {{checksumHeader, objects_.open(key).crc64.toLatin1()}}};
}

} // namespace tavo::services
