#include "services/local_services.h"

#include "platform/error.h"
#include "services/faults.h"
#include "services/server.h"

#include <QThread>

#include <future>

namespace tavo::services {

namespace {

/// The server with what watches and disturbs it. Only the services' thread touches any of it.
struct Watched {
    Watched(const QString& folder, const Options& options) : server(folder, options) {
        server.onSms = [this](const Sms& sms) { smsCodes[sms.phone] = sms.code; };
        server.interceptFrame = [this](const Connection& sender, const Frame& frame) {
            frames << ReceivedFrame{frame, sender.login.phone, sender.device.code};
            return ignoredKinds.contains(frame.kind);
        };
        server.interceptScript = [this](const HttpRequest& request, const HttpResponder& responder) {
            scriptRequests << ScriptRequest{request.path,
                                            requestFields(request).value_or(decltype(ScriptRequest::fields)())};
            return faults.disturb(request, responder, [=, this] { responder.send(server.scripts().respond(request)); });
        };
        server.bucket().intercept = [this](const HttpRequest& request, const HttpResponder& responder) {
            bucketRequests << BucketRequest{request.method, request.path.section('/', 2),
                                            QUrl::fromPercentEncoding(request.query)};
            return faults.disturb(request, responder, [=, this] { server.bucket().serve(request, responder); });
        };
    }

    QList<Connection*> connections(const QString& phone) {
        return phone.isEmpty() ? server.sockets().connections() : server.sockets().connectionsOf(phone);
    }

    Server server;
    Faults faults;
    QSet<qint32> ignoredKinds;
    QList<ScriptRequest> scriptRequests;
    QList<BucketRequest> bucketRequests;
    QList<ReceivedFrame> frames;
    QHash<QString, QString> smsCodes;
};

} // namespace

struct LocalServices::Running {
    Running() {
        inbox.moveToThread(&thread);
        thread.start();
    }

    ~Running() {
        onThread([&] { watched.reset(); });
        thread.quit();
        thread.wait();
    }

    /// Waits for `work` on the services' thread, and gives its result or throws its error.
    template <typename Work>
    std::invoke_result_t<Work> onThread(Work work) {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        QMetaObject::invokeMethod(&inbox, [&] { task(); }, Qt::BlockingQueuedConnection);
        return task.get_future().get();
    }

    template <typename Work>
    std::invoke_result_t<Work, Watched&> with(Work work) {
        return onThread([&] { return work(*watched); });
    }

    QThread thread;
    QObject inbox;
    std::unique_ptr<Watched> watched;
};

QString ScriptRequest::field(const QString& name) const {
    for (const auto& [key, value] : fields) {
        if (key == name)
            return value.isNull() ? "" : value;
    }
    return {};
}

LocalServices::LocalServices(const QString& folder, const Options& options) : running_(std::make_unique<Running>()) {
    running_->onThread([&] { running_->watched = std::make_unique<Watched>(folder, options); });
}

LocalServices::~LocalServices() = default;

QString LocalServices::settingsPath() const {
    return running_->with([](Watched& w) { return w.server.settingsPath(); });
}

const Endpoints& LocalServices::endpoints() const {
    return running_->watched->server.endpoints(); // Fixed since the start.
}

QList<ScriptRequest> LocalServices::scriptRequests(const QString& fragment) const {
    auto requests = running_->with([](Watched& w) { return w.scriptRequests; });
    requests.removeIf(
        [&](const ScriptRequest& request) { return !request.path.contains(fragment, Qt::CaseInsensitive); });
    return requests;
}

QList<BucketRequest> LocalServices::bucketRequests(const QString& fragment) const {
    auto requests = running_->with([](Watched& w) { return w.bucketRequests; });
    requests.removeIf(
        [&](const BucketRequest& request) { return !request.key.contains(fragment, Qt::CaseInsensitive); });
    return requests;
}

QList<ReceivedFrame> LocalServices::frames() const {
    return running_->with([](Watched& w) { return w.frames; });
}

QList<ReceivedFrame> LocalServices::frames(qint32 kind) const {
    auto found = frames();
    found.removeIf([&](const ReceivedFrame& frame) { return frame.kind != kind; });
    return found;
}

void LocalServices::forgetReceived() {
    running_->with([](Watched& w) {
        w.scriptRequests.clear();
        w.bucketRequests.clear();
        w.frames.clear();
    });
}

QString LocalServices::lastSmsCode(const QString& phone) const {
    return running_->with([&](Watched& w) { return w.smsCodes.value(phone); });
}

void LocalServices::expireSmsCodes() {
    running_->with([](Watched& w) { w.server.smsCodes().expireAll(); });
}

void LocalServices::fail(const QString& fragment, int times) {
    running_->with([&](Watched& w) { w.faults.add(fragment, HttpResponse::text("failing on purpose", 500), times); });
}

void LocalServices::answer(const QString& fragment, const QString& text, int times) {
    running_->with([&](Watched& w) { w.faults.add(fragment, HttpResponse::text(text), times); });
}

void LocalServices::slowDown(const QString& fragment, std::chrono::milliseconds delay, int times) {
    running_->with([&](Watched& w) { w.faults.add(fragment, delay, times); });
}

void LocalServices::hang(const QString& fragment, int times) {
    running_->with([&](Watched& w) { w.faults.add(fragment, Faults::Hang{}, times); });
}

void LocalServices::ignoreFrames(qint32 kind) {
    running_->with([&](Watched& w) { w.ignoredKinds << kind; });
}

void LocalServices::clearFaults() {
    running_->with([](Watched& w) {
        w.ignoredKinds.clear();
        w.faults.clear();
    });
}

int LocalServices::connectionCount(const QString& phone) const {
    return running_->with([&](Watched& w) { return int(w.connections(phone).size()); });
}

void LocalServices::dropConnections(const QString& phone) {
    running_->with([&](Watched& w) {
        for (Connection* connection : w.connections(phone))
            connection->drop();
    });
}

void LocalServices::push(const QString& phone, const Frame& frame) {
    running_->with([&](Watched& w) {
        for (Connection* connection : w.connections(phone))
            connection->send(frame);
    });
}

void LocalServices::stopSocketServer() {
    running_->with([](Watched& w) { w.server.sockets().close(); });
}

void LocalServices::startSocketServer() {
    running_->with([](Watched& w) { w.server.sockets().listen(w.server.endpoints().socketPort); });
}

void LocalServices::setEnterpriseUsable(const QString& enterprise, bool usable) {
    withStore([&](Store& store) {
        Enterprise changed = store.enterprises.find(enterprise).value();
        changed.usable = usable;
        store.enterprises.update(changed);
    });
}

void LocalServices::announceUpdate(double version, const QString& key) {
    withStore([&](Store& store) { store.catalogue.announceUpdate("Tavo_Android", version, key); });
}

std::optional<QByteArray> LocalServices::object(const QString& key) const {
    return running_->with([&](Watched& w) {
        const StoredObject object = w.server.bucket().objects().open(key);
        return object ? std::optional(object.file->readAll()) : std::nullopt;
    });
}

void LocalServices::putObject(const QString& key, const QByteArray& bytes) {
    running_->with([&](Watched& w) { w.server.bucket().objects().put(key, bytes); });
}

void LocalServices::removeObject(const QString& key) {
    running_->with([&](Watched& w) { w.server.bucket().objects().remove(key); });
}

QStringList LocalServices::objectKeys(const QString& prefix) const {
    return running_->with([&](Watched& w) { return w.server.bucket().objects().list(prefix); });
}

QString LocalServices::runScript(const QString& path, const QList<std::pair<QString, QString>>& fields) {
    const HttpResponse response = running_->with([&](Watched& w) { return w.server.scripts().run(path, fields); });
    if (response.status != 200)
        throw Error(path + ": " + response.body);
    return QString::fromUtf8(response.body);
}

void LocalServices::withStore(const std::function<void(Store&)>& work) {
    running_->with([&](Watched& w) { work(w.server.store()); });
}

} // namespace tavo::services
