// Runs the local services on a thread of their own, and lets a test watch and disturb them from any thread.
#pragma once

#include "platform/frame.h"
#include "services/options.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tavo::services {

struct Store;

struct ScriptRequest {
    /// As it was sent, such as "/Zvtavo/QiYe/Save/Get_zongdangqi.php".
    QString path;
    /// The query's fields and the form's, in the order sent.
    QList<std::pair<QString, QString>> fields;

    /// Null when there is no such field.
    QString field(const QString& name) const;
};

struct BucketRequest {
    QString method;
    QString key;
    /// Decoded, without the "?".
    QString query;
};

struct ReceivedFrame : Frame {
    /// Who the connection had said it was when the frame came; empty before the login and the hello.
    QString phone;
    QString device;
};

class LocalServices {
public:
    static constexpr int untilCleared = -1;

    /// Returns once everything listens and the settings file is written. Throws Error when that fails.
    explicit LocalServices(const QString& folder, const Options& options = {});
    ~LocalServices();

    QString settingsPath() const;
    const Endpoints& endpoints() const;

    // What has arrived, oldest first. A path fragment matches in any letter case; an empty one matches everything.
    QList<ScriptRequest> scriptRequests(const QString& fragment = {}) const;
    QList<BucketRequest> bucketRequests(const QString& fragment = {}) const;
    QList<ReceivedFrame> frames() const;
    QList<ReceivedFrame> frames(qint32 kind) const;
    void forgetReceived();

    /// Empty when none was sent to the phone.
    QString lastSmsCode(const QString& phone) const;
    void expireSmsCodes();

    // Disturb the next `times` script or bucket requests that hold the fragment in "METHOD /decoded/path".
    /// Status 500, and nothing is done.
    void fail(const QString& fragment, int times = untilCleared);
    /// Status 200 with this text, and nothing is done.
    void answer(const QString& fragment, const QString& text, int times = untilCleared);
    /// Served after `delay` of real time.
    void slowDown(const QString& fragment, std::chrono::milliseconds delay, int times = untilCleared);
    /// Held until `clearFaults`.
    void hang(const QString& fragment, int times = untilCleared);
    /// Frames of this kind are received, but neither handled nor answered.
    void ignoreFrames(qint32 kind);
    /// Ends all of the above, and serves the requests that hang.
    void clearFaults();

    // The open socket connections: those that gave the password of `phone`, or all of them when it is empty.
    int connectionCount(const QString& phone = {}) const;
    void dropConnections(const QString& phone = {});
    void push(const QString& phone, const Frame& frame);

    /// Drops every connection and refuses new ones, until it is started again on the same port.
    void stopSocketServer();
    void startSocketServer();

    /// The members of an unusable enterprise are refused at login, and may dissolve or leave it.
    void setEnterpriseUsable(const QString& enterprise, bool usable);

    /// From now on the greeting and the update script name this version, whose package is the object `key`.
    void announceUpdate(double version, const QString& key);

    std::optional<QByteArray> object(const QString& key) const;
    void putObject(const QString& key, const QByteArray& bytes);
    void removeObject(const QString& key);
    QStringList objectKeys(const QString& prefix = {}) const;

    /// Runs a script directly, unrecorded and undisturbed, and gives its reply. Throws Error when it fails.
    QString runScript(const QString& path, const QList<std::pair<QString, QString>>& fields = {});

    /// Runs `work` on the services' thread and waits for it: for arranging or inspecting anything stored.
    void withStore(const std::function<void(Store&)>& work);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace tavo::services
