// The storage bucket: objects over HTTP at "/<bucket>/<key>", public to read and signed to change.
#pragma once

#include "services/bucket/object_store.h"
#include "services/http_server.h"

#include <QCache>
#include <QThreadPool>

namespace tavo::services {

struct BucketAccess {
    QString name;
    QString region;
    QString accessId;
    QString secret;
};

/// Listens on the thread that made it, and does the work on files and pictures on threads of its own.
class Bucket {
public:
    Bucket(const QString& folder, BucketAccess access);
    ~Bucket();

    /// Port 0 picks a free one. Throws if the port is taken.
    void listen(quint16 port = 0) { server_.listen(port); }
    quint16 port() const { return server_.port(); }
    HttpServer& server() { return server_; }

    /// The address of a key is this, which ends in "/", followed by the key.
    QString publicAddress() const;

    ObjectStore& objects() { return objects_; }

    /// Sees every request first. When it gives true it has taken the request: it may refuse it, let it hang, or pass it
    /// to `serve` later.
    std::function<bool(const HttpRequest&, const HttpResponder&)> intercept;

    void serve(const HttpRequest& request, const HttpResponder& responder);

private:
    HttpResponse respond(const HttpRequest& request);
    bool isAllowed(const HttpRequest& request, const QString& key) const;
    HttpResponse get(const HttpRequest& request, const QString& key);
    HttpResponse processed(const StoredObject& object, const QString& process);
    HttpResponse put(const HttpRequest& request, const QString& key);
    HttpResponse copy(const QString& source, const QString& key);
    HttpResponse stored(const QString& key) const;

    const BucketAccess access_;
    /// What the path of every object starts with.
    const QString root_;
    ObjectStore objects_;
    HttpServer server_;
    std::mutex picturesInUse_;
    QCache<QString, QByteArray> pictures_;
    QThreadPool workers_;
};

} // namespace tavo::services
