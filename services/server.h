// The three services over one data folder: the socket server, the scripts and the bucket.
#pragma once

#include "services/bucket/bucket.h"
#include "services/scripts/scripts.h"
#include "services/socket/messages.h"
#include "services/socket/sms_codes.h"
#include "services/store/store.h"

#include <QDir>
#include <QLockFile>

namespace tavo::services {

/// Serves on the thread that made it.
class Server {
public:
    /// Listens, seeds a folder without accounts, and last of all writes the app's settings file. Throws Error.
    Server(const QString& folder, const Options& options);

    QString settingsPath() const { return folder_.filePath("settings.ini"); }
    const Endpoints& endpoints() const { return endpoints_; }
    bool hasJustSeeded() const { return hasJustSeeded_; }

    Store& store() { return store_; }
    Bucket& bucket() { return bucket_; }
    Scripts& scripts() { return scripts_; }
    SmsCodes& smsCodes() { return smsCodes_; }
    SocketServer& sockets() { return sockets_; }

    /// Each code also goes into outbox/sms.txt.
    std::function<void(const Sms&)> onSms;

    /// Like the bucket's `intercept`, these see everything first and give true for what they have taken.
    std::function<bool(const HttpRequest&, const HttpResponder&)> interceptScript;
    std::function<bool(const Connection&, const Frame&)> interceptFrame;

private:
    QString claimFolder(const QString& copyOf);
    Endpoints accessToBucket();
    void listen(bool secure);
    void deliver(const Sms& sms);
    void writeSettings() const;

    const QDir folder_;
    QLockFile lock_;
    Store store_;
    Endpoints endpoints_;
    Bucket bucket_;
    Scripts scripts_;
    HttpServer scriptServer_;
    SmsCodes smsCodes_;
    SocketServer sockets_;
    Messages messages_;
    bool hasJustSeeded_ = false;
};

} // namespace tavo::services
