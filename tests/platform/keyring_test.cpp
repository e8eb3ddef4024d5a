// The credential store against a real Secret Service, on a session bus that the test starts for itself.
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/secret_file.h"
#include "platform/secrets.h"
#include "support/test.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tavo::test {
namespace {

constexpr const char* secretService = "org.freedesktop.secrets";

/// A session bus of its own, with nothing that it could start on demand, in a home of its own. A keyring runs on it
/// only when asked for.
class SessionBus {
public:
    SessionBus() {
        for (const char* folder : {"home", "run", "data", "config"})
            QDir(root_.path()).mkpath(folder);
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(path("bus.conf"), QString(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                                        .arg(path("run"))
                                        .toUtf8());
        bus_.setProcessEnvironment(environment());
        bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bus_.start("dbus-daemon", {"--nofork", "--print-address=1", "--config-file=" + path("bus.conf")});
        if (!bus_.waitForReadyRead(10'000))
            throw std::runtime_error("dbus-daemon did not start");
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        // The process's own clients, QtKeychain's among them, connect on first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }

    ~SessionBus() {
        for (QProcess* process : {&keyring_, &bus_})
            stop(*process);
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }

    /// Creates the login keyring with this password, or opens the one it made before, unlocks it and waits until it
    /// serves.
    void startKeyring(const QString& password) {
        keyring_.setProcessEnvironment(environment());
        keyring_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keyring_.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring_.write(password.toUtf8());
        keyring_.closeWriteChannel();
        ASSERT_TRUE(eventually([&] { return serves(); }));
    }

    /// Its items stay on disk, in the home of this bus.
    void stopKeyring() {
        stop(keyring_);
        ASSERT_TRUE(eventually([&] { return !serves(); }));
    }

    /// What another client of the Secret Service finds for the entry; null when there is none.
    QString lookUp(const QString& key) {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start("secret-tool", {"lookup", "server", "Tavo", "user", key});
        EXPECT_TRUE(tool.waitForFinished(10'000));
        const QByteArray found = tool.readAllStandardOutput();
        return tool.exitCode() == 0 ? QString::fromUtf8(found) : QString();
    }

    /// Where the keyring keeps its files, outside the data folder.
    QString path(const QString& name) const { return root_.filePath(name); }

    QString address() const { return address_; }

    /// That of a program of this session.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", path("home"));
        environment.insert("XDG_RUNTIME_DIR", path("run"));
        environment.insert("XDG_DATA_HOME", path("data"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        if (!address_.isEmpty())
            environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        return environment;
    }

private:
    static void stop(QProcess& process) {
        process.terminate();
        if (!process.waitForFinished(5'000))
            process.kill();
        process.waitForFinished();
    }

    bool serves() const {
        const QDBusConnection probe = QDBusConnection::connectToBus(address_, "probe");
        const bool registered = probe.interface()->isServiceRegistered(secretService).value();
        QDBusConnection::disconnectFromBus("probe");
        return registered;
    }

    QTemporaryDir root_;
    QString address_;
    QProcess bus_;
    QProcess keyring_;
};

/// The files under the folder whose bytes hold the text, in UTF-8 or UTF-16 of either order.
QStringList filesHolding(const QString& folder, const QString& text) {
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray swapped = utf16;
    for (qsizetype i = 0; i + 1 < swapped.size(); i += 2)
        std::swap(swapped[i], swapped[i + 1]);
    QStringList holding;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray bytes = readFile(files.next());
        if (bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(swapped))
            holding << files.filePath();
    }
    return holding;
}

class Keyring : public testing::Test {
protected:
    void SetUp() override {
        // Missing, they would leave the keyring untried while the run still passed.
        for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "secret-tool"}) {
            if (QStandardPaths::findExecutable(program).isEmpty())
                FAIL() << program << " is not installed (scripts/packages.txt lists it)";
        }
        bus_.emplace();
    }

    void TearDown() override { bus_.reset(); }

    SessionBus& bus() { return *bus_; }

    std::optional<SessionBus> bus_;
};

TEST_F(Keyring, HoldsThePasswordAndNoFileOfTheDataFolderDoes) {
    bus().startKeyring("keyring-password");
    const QString password = "open-sesame-密码", key = deviceId() + "/13800000001";
    finish(secrets::write("13800000001", password));
    EXPECT_EQ(bus().lookUp(key), password);
    EXPECT_EQ(finish(secrets::read("13800000001")), password);
    EXPECT_EQ(filesHolding(dataFolder(), password), QStringList());
    EXPECT_FALSE(QFile::exists(dataFolder() + "/secrets.bin"));

    finish(secrets::write("13800000001", "换过的"));
    EXPECT_EQ(bus().lookUp(key), "换过的");
    finish(secrets::remove("13800000001"));
    EXPECT_TRUE(bus().lookUp(key).isNull());
    EXPECT_TRUE(finish(secrets::read("13800000001")).isNull());
    finish(secrets::remove("13800000002"));
    EXPECT_FALSE(QFile::exists(dataFolder() + "/secrets.bin")) << "a removal that the keyring took needs no file";
}

TEST_F(Keyring, TakesOverFromTheFileOnceItRuns) {
    finish(secrets::write("a", "filed"));
    EXPECT_FALSE(readFile(dataFolder() + "/secrets.bin").isEmpty());
    bus().startKeyring("keyring-password");
    EXPECT_EQ(finish(secrets::read("a")), "filed");

    finish(secrets::write("a", "kept"));
    EXPECT_EQ(bus().lookUp(deviceId() + "/a"), "kept");
    EXPECT_EQ(finish(secrets::read("a")), "kept");
    EXPECT_TRUE(SecretFile(dataFolder()).read(deviceId() + "/a").isNull());
}

TEST_F(Keyring, WithoutASecretServiceOnTheBusTheEncryptedFileHoldsIt) {
    finish(secrets::write("a", "open-sesame"));
    EXPECT_EQ(finish(secrets::read("a")), "open-sesame");
    EXPECT_FALSE(readFile(dataFolder() + "/secrets.bin").isEmpty());
    EXPECT_EQ(filesHolding(dataFolder(), "open-sesame"), QStringList());
    finish(secrets::remove("a"));
    EXPECT_TRUE(finish(secrets::read("a")).isNull());
}

/// Runs the credential store of this data folder in a process of its own, which meets the keyring for the first time,
/// on the bus at the address.
void inAnotherProcess(const SessionBus& bus, const QString& busAddress, const QStringList& arguments) {
    QProcessEnvironment environment = bus.environment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/test_secrets", QStringList{dataFolder()} + arguments);
    ASSERT_TRUE(process.waitForFinished(60'000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << "test_secrets " << arguments.join(' ').toStdString();
}

struct Unreachable {
    const char* name;
    QString (*address)(const SessionBus& bus);
};

void PrintTo(const Unreachable& unreachable, std::ostream* out) {
    *out << unreachable.name;
}

/// A password in the keyring is removed while no keyring answers; then the keyring is back. This process meets the
/// keyring only then: a client of Secret Service keeps its session past a restart of the keyring, and fails on it.
class RemovedWhileNoKeyringAnswers : public Keyring, public testing::WithParamInterface<Unreachable> {
protected:
    void SetUp() override {
        Keyring::SetUp();
        if (IsSkipped())
            return;
        bus().startKeyring("keyring-password");
        inAnotherProcess(bus(), bus().address(), {"write", "13800000001", "old-password"});
        ASSERT_EQ(bus().lookUp(key), "old-password");
        bus().stopKeyring();
        inAnotherProcess(bus(), GetParam().address(bus()), {"remove", "13800000001"});
        bus().startKeyring("keyring-password");
        ASSERT_EQ(bus().lookUp(key), "old-password") << "the keyring has kept its copy";
    }

    const QString key = deviceId() + "/13800000001";
};

TEST_P(RemovedWhileNoKeyringAnswers, TheKeyringsCopyIsDeletedAtTheNextReadAndNeverReturned) {
    EXPECT_EQ(finish(secrets::read("13800000001")), QString());
    EXPECT_EQ(bus().lookUp(key), QString());
    EXPECT_EQ(finish(secrets::read("13800000001")), QString());
    EXPECT_EQ(filesHolding(dataFolder(), "old-password"), QStringList());

    finish(secrets::write("13800000001", "new-password"));
    EXPECT_EQ(bus().lookUp(key), "new-password");
    EXPECT_EQ(finish(secrets::read("13800000001")), "new-password");
}

TEST_P(RemovedWhileNoKeyringAnswers, AWriteReplacesTheKeyringsCopyAndIsReadBack) {
    finish(secrets::write("13800000001", "new-password"));
    EXPECT_EQ(bus().lookUp(key), "new-password");
    EXPECT_EQ(finish(secrets::read("13800000001")), "new-password");
    EXPECT_EQ(bus().lookUp(key), "new-password");
}

INSTANTIATE_TEST_SUITE_P(
    , RemovedWhileNoKeyringAnswers,
    testing::Values(Unreachable{"NoSecretServiceOnTheBus", [](const SessionBus& bus) { return bus.address(); }},
                    Unreachable{"NoBusAtTheAddress",
                                [](const SessionBus& bus) { return "unix:path=" + bus.path("run/nowhere"); }},
                    Unreachable{"NoSessionBus", [](const SessionBus&) { return QString("disabled:"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavo::test
