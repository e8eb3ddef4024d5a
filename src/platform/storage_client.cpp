/*
 * Signs requests to the object storage and streams files through them. Each public call gives a
 * StorageRequest to sign, which adds the time and the signature and gets the address from urlOf; a
 * free coroutine then sends the result. Signing happens within the call, not when the task is
 * awaited, so an empty key throws at once and the task needs nothing of the client.
 */
#include "platform/storage_client.h"

#include "platform/crc64.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/worker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QSaveFile>

namespace tavo {

namespace {

constexpr const char* checksumHeader = "x-oss-hash-crc64ecma";

bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// A download on its way to the disk, under a temporary name. Used by one worker at a time.
class IncomingFile {
public:
    explicit IncomingFile(QString path) : path_(std::move(path)) {}

    void append(const QByteArray& piece) {
        crc_.add(piece);
        check(file().write(piece) == piece.size());
    }

    // The checksums are compared before the temporary file takes the final name, so a damaged
    // download leaves a file already at the path untouched. QSaveFile discards what was never
    // committed.
    void commit(const QString& expectedCrc) {
        if (crc_.text() != expectedCrc)
            throw Error(format("下载比对失败：云端crc={0}, 本地crc={1}", expectedCrc, crc_.text()));
        check(file().commit());
    }

private:
    // Opens the file on first use. If no piece came, commit is what opens it, so an empty object
    // still gives a file.
    QSaveFile& file() {
        if (!file_) {
            makeFolder(QFileInfo(path_).path());
            check(file_.emplace(path_).open(QIODevice::WriteOnly));
        }
        return *file_;
    }

    // The error text is asked of file(), which does not try to open again after a failed open,
    // because file_ is filled before open is called.
    void check(bool succeeded) {
        if (!succeeded)
            throw Error(format("{0}: {1}", path_, file().errorString()));
    }

    QString path_;
    std::optional<QSaveFile> file_;
    Crc64 crc_;
};

Task<> perform(http::Request request) {
    co_await http::send(std::move(request));
}

Task<std::optional<ObjectMetadata>> readMetadata(http::Request request) {
    try {
        http::Headers headers = (co_await http::send(std::move(request))).headers;
        co_return ObjectMetadata{QString::fromLatin1(headers[checksumHeader]), headers["content-length"].toLongLong()};
    } catch (const http::Failure& failure) {
        // Only 404 means that the object is absent. Any other failure goes on to the caller, who
        // could otherwise take an outage for a missing object.
        if (failure.status != 404)
            throw;
    }
    co_return std::nullopt;
}

Task<> receiveFile(http::Request request, QString path) {
    // Shared with the worker's actions, since one that has begun may still use the file after this
    // coroutine is cancelled.
    const auto file = std::make_shared<IncomingFile>(path);
    request.sink = [file](QByteArray piece) { return onWorker([file, piece] { file->append(piece); }); };
    http::Response response = co_await http::send(std::move(request));
    co_await onWorker([file, crc = QString::fromLatin1(response.headers[checksumHeader])] { file->commit(crc); });
}

} // namespace

StorageClient::StorageClient(const QString& endpoint, StorageCredentials credentials)
    : endpoint_("https://" + endpoint.section("://", -1)), credentials_(std::move(credentials)) {
    if (isLoopback(endpoint_.host()))
        endpoint_.setScheme("http");
}

Task<std::optional<ObjectMetadata>> StorageClient::metadata(const QString& bucket, const QString& key) const {
    return readMetadata(sign({"HEAD", bucket, key, {}}));
}

Task<> StorageClient::upload(const QString& bucket, const QString& key, const QString& path,
                             ProgressHandler progress) const {
    // The type follows from the extension of the key, not of the local path, and no content is
    // read.
    const QByteArray type = QMimeDatabase().mimeTypeForFile(key, QMimeDatabase::MatchExtension).name().toLatin1();
    http::Request request = sign({"PUT", bucket, key, {{"content-type", type}}});
    request.bodyFile = path;
    request.onSent = std::move(progress);
    return perform(std::move(request));
}

Task<> StorageClient::download(const QString& bucket, const QString& key, const QString& path,
                               ProgressHandler progress) const {
    http::Request request = sign({"GET", bucket, key, {{"accept-encoding", "identity"}}});
    request.onReceived = std::move(progress);
    return receiveFile(std::move(request), path);
}

Task<> StorageClient::copy(const QString& bucket, const QString& sourceKey, const QString& key) const {
    // Here the key's slashes are encoded too, unlike in a request's path: "a/b.jpg" becomes
    // "a%2Fb.jpg".
    const QByteArray source = '/' + bucket.toUtf8() + '/' + QUrl::toPercentEncoding(sourceKey);
    return perform(sign({"PUT", bucket, key, {{"x-oss-copy-source", source}}}));
}

Task<> StorageClient::remove(const QString& bucket, const QString& key) const {
    return perform(sign({"DELETE", bucket, key, {}}));
}

QUrl StorageClient::urlOf(const QString& bucket, const QString& key) const {
    const QString host = endpoint_.host();
    const bool byPath = isLoopback(host) || !QHostAddress(host).isNull();
    QUrl url = endpoint_;
    if (!byPath)
        url.setHost(bucket + '.' + host);
    // The path is percent-encoded already. StrictMode keeps "a%20b" as it is, where the default
    // mode would make it "a%2520b".
    url.setPath(QString::fromLatin1('/' + encodeStorageKey(byPath ? bucket + '/' + key : key)), QUrl::StrictMode);
    return url;
}

http::Request StorageClient::sign(StorageRequest request) const {
    // Without a key the request would be about the bucket itself.
    if (request.key.isEmpty())
        throw Error("对象的地址为空");
    // Set before signing, because the scope and the string to sign both read the time from this
    // header.
    request.headers["x-oss-date"] =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).remove('-').remove(':').toLatin1();
    // The signature leaves the body out, so a file need not be read through before it is sent.
    request.headers["x-oss-content-sha256"] = "UNSIGNED-PAYLOAD";
    request.headers["authorization"] = storageAuthorization(request, credentials_);
    return {.method = request.method, .url = urlOf(request.bucket, request.key), .headers = request.headers};
}

} // namespace tavo
