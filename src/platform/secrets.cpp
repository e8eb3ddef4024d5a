#include "platform/secrets.h"

#include "platform/await.h"
#include "platform/data_folder.h"
#include "platform/secret_file.h"

#include <QFile>

#include <qt6keychain/keychain.h>

namespace tavo::secrets {

namespace {

/// A keyring is a service on the session's bus.
bool keyringMayRun() {
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    return bus.isEmpty() ? QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus") : bus != "disabled:";
}

QString scoped(const QString& name) {
    return deviceId() + "/" + name;
}

/// The job deletes itself after it has finished, so a cancelled task leaves it to end in peace.
template <typename Job>
Job* keyringJob(const QString& name) {
    auto* job = new Job("Tavo");
    job->setKey(scoped(name));
    return job;
}

Task<bool> succeeds(QKeychain::Job* job) {
    job->start();
    co_await emitted(job, &QKeychain::Job::finished);
    co_return job->error() == QKeychain::NoError;
}

/// True once the keyring holds no copy of the entry.
Task<bool> deletedFromKeyring(const QString& name) {
    if (!keyringMayRun())
        co_return false;
    co_return co_await succeeds(keyringJob<QKeychain::DeletePasswordJob>(name));
}

} // namespace

// The file holds an entry only when the keyring refused its latest write, so it is asked first. It marks an entry that
// was removed while the keyring could not be reached: the keyring's copy is then deleted, never read.
Task<QString> read(QString name) {
    const QString filed = SecretFile(dataFolder()).read(scoped(name));
    if (!filed.isNull() || !keyringMayRun())
        co_return filed;
    if (SecretFile(dataFolder()).isMarkedRemoved(scoped(name))) {
        if (co_await deletedFromKeyring(name))
            SecretFile(dataFolder()).dropRemovalMark(scoped(name));
        co_return QString();
    }
    auto* job = keyringJob<QKeychain::ReadPasswordJob>(name);
    co_return co_await succeeds(job) ? job->textData() : QString();
}

Task<> write(QString name, QString secret) {
    if (keyringMayRun()) {
        auto* job = keyringJob<QKeychain::WritePasswordJob>(name);
        job->setTextData(secret);
        if (co_await succeeds(job)) {
            SecretFile(dataFolder()).remove(scoped(name));
            co_return;
        }
    }
    SecretFile(dataFolder()).write(scoped(name), secret);
}

Task<> remove(QString name) {
    SecretFile(dataFolder()).remove(scoped(name));
    if (!co_await deletedFromKeyring(name))
        SecretFile(dataFolder()).markRemoved(scoped(name));
}

} // namespace tavo::secrets
