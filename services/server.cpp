/*
 * Starts the services over one data folder and connects them. The constructor locks the folder,
 * opens the store, builds the servers, puts them on their ports, may seed the demo, and publishes
 * the addresses in the settings file. `endpoints_` is the thread through these steps: the bucket's
 * name and secrets are set first, the addresses once the ports are known, and the seeding, the
 * messages and the settings file all draw on it.
 */
#include "services/server.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/demo/demo.h"

#include <QRandomGenerator>
#include <QSslKey>

#include <array>
#include <filesystem>

namespace tavo::services {

namespace {

constexpr const char* databaseFile = "services.sqlite";
constexpr const char* bucketFolder = "bucket";
constexpr const char* loopback = "127.0.0.1";

/// Objects are never changed in place, so both folders can share their files.
void copyState(const QDir& source, const QDir& folder) {
    namespace fs = std::filesystem;
    // Existing files are skipped, so a second call carries on where a failed one stopped.
    const auto copyObjects = [&](fs::copy_options options) {
        std::error_code error;
        fs::copy(source.filesystemAbsolutePath() / bucketFolder, folder.filesystemAbsolutePath() / bucketFolder,
                 options | fs::copy_options::recursive | fs::copy_options::skip_existing, error);
        return !error;
    };
    // Hard links cost no space but cannot cross file systems. When linking fails, the objects are
    // copied in full.
    if (!copyObjects(fs::copy_options::create_hard_links) && !copyObjects(fs::copy_options::none))
        throw Error("cannot copy the bucket of " + source.path());
    // Services that were killed have left their newest writes in the log.
    if (const QString log = QString(databaseFile) + "-wal"; source.exists(log))
        copyFile(source.filePath(log), folder.filePath(log));
    // The database comes last because `claimFolder` takes its presence as the sign that the folder
    // needs no copying. A copy that broke off earlier is tried again at the next start.
    copyFile(source.filePath(databaseFile), folder.filePath(databaseFile));
    // The remembered ports belong to the source, whose services may still be listening on them.
    // Without them the copy asks for free ports.
    Store(folder.filePath(databaseFile), true).database.run("DELETE FROM settings WHERE name LIKE 'port/%'");
}

/// Opens the file for appending, for its owner's eyes only.
void openPrivately(QFile& file) {
    // The permissions count only when this call creates the file. Appending leaves existing
    // content alone.
    if (!file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(format("cannot write {0}: {1}", file.fileName(), file.errorString()));
}

QString keptSecret(Store& store, const QString& name) {
    // Four random 32-bit numbers make 16 bytes, written as 32 hex digits. They are made once and
    // then read back, so the secret stays the same from run to run.
    if (store.setting(name).isEmpty()) {
        std::array<quint32, 4> bits{};
        QRandomGenerator::system()->generate(bits.begin(), bits.end());
        store.setSetting(name, QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex());
    }
    return store.setting(name);
}

/// Listens on the port of the last run. If another program has taken it since, the app finds the new one in its
/// settings.
quint16 listenAsBefore(auto& server, Store& store, const QString& name) {
    try {
        // With nothing remembered the text converts to 0, which lets the system pick a free port.
        server.listen(store.setting(name).toUShort());
    } catch (const Error& error) {
        logError("{0}; taking a free port", messageOf(error));
        server.listen(0);
    }
    store.setSetting(name, QString::number(server.port()));
    return server.port();
}

HttpOptions scriptOptions(const Options& options) {
    // Comparing the two tests is an exclusive or: both files or neither will do.
    if (options.tlsCertificate.isEmpty() != options.tlsKey.isEmpty())
        throw Error("a certificate needs its key, and a key its certificate");
    if (options.tlsCertificate.isEmpty())
        return {};
    const QList<QSslCertificate> chain = QSslCertificate::fromData(readFile(options.tlsCertificate));
    const QByteArray keyText = readFile(options.tlsKey);
    // QSslKey must be told the algorithm and is null when the text does not fit it, so elliptic
    // curve is tried first and then RSA.
    QSslKey key(keyText, QSsl::Ec);
    if (key.isNull())
        key = QSslKey(keyText, QSsl::Rsa);
    if (chain.isEmpty() || key.isNull())
        throw Error(format("no certificate in {0}, or no key in {1}", options.tlsCertificate, options.tlsKey));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    return {.tls = tls};
}

} // namespace

// Members are built in the order the header declares them, and these depend on it: `claimFolder`
// needs the folder and the lock, `accessToBucket` the store, and the bucket its secrets. The frame
// handler names `messages_`, which is built last. That works because no frame can arrive before
// `listen` is called in the body.
Server::Server(const QString& folder, const Options& options)
    : folder_(QDir(folder).absolutePath()),
      lock_(folder_.filePath("services.lock")),
      store_(claimFolder(options.copyOf), options.quick),
      endpoints_(accessToBucket()),
      bucket_(folder_.filePath(bucketFolder),
              {endpoints_.bucket, endpoints_.region, endpoints_.accessId, endpoints_.accessSecret}),
      scripts_(store_, bucket_.objects()),
      scriptServer_(
          [this](const HttpRequest& request, const HttpResponder& responder) {
              if (!interceptScript || !interceptScript(request, responder))
                  responder.send(scripts_.respond(request));
          },
          scriptOptions(options)),
      smsCodes_([this](const Sms& sms) { deliver(sms); }),
      sockets_([this](Connection& sender, const Frame& frame) {
          if (!interceptFrame || !interceptFrame(sender, frame))
              messages_.handle(sender, frame);
      }),
      messages_(store_, smsCodes_, sockets_, endpoints_) {
    // Comes before the seeding, which is handed the endpoints and needs their addresses filled in.
    listen(!options.tlsCertificate.isEmpty());
    // Deleting the last demo account must not bring the demo back.
    hasJustSeeded_ = options.seed != Seed::None && !store_.accounts.any() && store_.setting("seeded").isEmpty();
    if (hasJustSeeded_) {
        // The demo's rows and the "seeded" mark are committed together, so an interrupted start
        // leaves neither in the database.
        store_.database.transaction([&] {
            seedDemo(store_, bucket_, options, endpoints_);
            store_.setSetting("seeded", "yes");
        });
    }
    writeSettings();
}

/// Makes the folder this process's own, and gives the path of its database.
QString Server::claimFolder(const QString& copyOf) {
    makeFolder(folder_.path());
    // Zero turns off expiry by age. Otherwise a lock held by services that have run for a while
    // could be taken for a leftover.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock())
        throw Error(folder_.path() + " is in use by other services, or cannot be written");
    // Whoever starts the services waits for this file.
    QFile::remove(settingsPath());

    QFile database(folder_.filePath(databaseFile));
    if (!copyOf.isEmpty() && !database.exists())
        copyState(copyOf, folder_);
    // Creates the file with narrow permissions before the store opens it, since SQLite would
    // choose its own for a new one.
    openPrivately(database);
    return database.fileName();
}

Endpoints Server::accessToBucket() {
    return {.bucket = "tavo",
            .region = "local",
            .accessId = keptSecret(store_, "bucket/id"),
            .accessSecret = keptSecret(store_, "bucket/secret")};
}

void Server::listen(bool secure) {
    endpoints_.host = loopback;
    endpoints_.socketPort = listenAsBefore(sockets_, store_, "port/socket");
    endpoints_.scripts = format("{0}://{1}:{2}", secure ? "https" : "http", loopback,
                                listenAsBefore(scriptServer_, store_, "port/scripts"));
    endpoints_.storageEndpoint = format("{0}:{1}", loopback, listenAsBefore(bucket_, store_, "port/bucket"));
    endpoints_.objects = bucket_.publicAddress();
    store_.setBucketAddress(endpoints_.objects);
}

void Server::deliver(const Sms& sms) {
    makeFolder(folder_.filePath("outbox"));
    QFile outbox(folder_.filePath("outbox/sms.txt"));
    openPrivately(outbox);
    outbox.write(format("{0} {1} {2}\n", sms.phone, sms.purpose, sms.code).toUtf8());
    if (onSms)
        onSms(sms);
}

void Server::writeSettings() const {
    saveSettings({.serverHost = endpoints_.host,
                  .serverPort = endpoints_.socketPort,
                  .scriptsBase = endpoints_.scripts,
                  .likesBase = endpoints_.scripts,
                  .storagePublic = endpoints_.objects,
                  .storageRegion = endpoints_.region},
                 settingsPath());
}

} // namespace tavo::services
