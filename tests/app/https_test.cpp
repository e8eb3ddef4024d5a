// The scripts and the likes over HTTPS, against services whose certificate this test makes and trusts for itself alone.
#include "data/game_manager.h"
#include "journey/journey.h"
#include "platform/settings.h"

#include <QProcess>
#include <QSslConfiguration>

namespace tavo::test {
namespace {

/// An authority of the test's own, and a certificate that it signed for 127.0.0.1 alone.
class Certificates {
public:
    // The authority comes first, because the last call signs with its ca.pem and ca.key. The
    // second call makes the server's key and its signing request. A failing step throws, so no
    // fixture is built on half a set of files.
    Certificates() {
        writeFile(path("server.ext"), "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                                      "extendedKeyUsage=serverAuth\n");
        // -nodes leaves the private keys unencrypted, so nothing stops to ask for a passphrase.
        const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        openssl(QStringList{"req", "-x509"} + newKey +
                QStringList{"-days", "2", "-subj", "/CN=Tavo test authority", "-keyout", path("ca.key"), "-out",
                            path("ca.pem")});
        openssl(QStringList{"req"} + newKey +
                QStringList{"-subj", "/CN=127.0.0.1", "-keyout", path("server.key"), "-out", path("server.csr")});
        // The extensions are given here, at signing, since the request carries none of them.
        openssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                 "-CAcreateserial", "-days", "2", "-extfile", path("server.ext"), "-out", path("server.pem")});
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    services::Options secured(services::Options options) const {
        options.tlsCertificate = path("server.pem");
        options.tlsKey = path("server.key");
        return options;
    }

    /// Beside the system's authorities, for this process only.
    void trust() const {
        // The default configuration is what later connections start from, so a test calls this
        // before logIn(). A failed assertion returns from this method alone and leaves the default
        // as it was.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        ASSERT_TRUE(tls.addCaCertificates(path("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

private:
    // The channels are merged because openssl reports its errors on stderr, and the exception
    // quotes them.
    static void openssl(const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("openssl", arguments);
        // waitForFinished() is false as well when openssl could not be started. The exit code
        // means something only after a normal exit, so it is looked at last.
        if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode())
            throw std::runtime_error(("openssl " + arguments.join(' ') + ": ").toStdString() +
                                     process.readAll().toStdString());
    }

    QTemporaryDir folder_;
};

// The order of the bases matters: Certificates is built first, so the files exist when secured()
// hands their paths to Journey, and destroyed last, so the temporary folder outlives Journey.
class Https : protected Certificates, public Journey {
protected:
    Https() : Journey(secured(seeded(Seed::Demo))) {}

    /// The likes service under a name that the certificate does not hold.
    void reachLikesAs(const QString& host) {
        // Scheme, port and path stay as they are; just the host is replaced in the stored
        // settings. The test calls it before logIn().
        Settings changed = loadSettings(server.settingsPath());
        QUrl likes(changed.likesBase);
        likes.setHost(host);
        changed.likesBase = likes.toString();
        saveSettings(changed, server.settingsPath());
    }

    void openLikes(Device& user) { user.tap({"底部导航 > 我的", "打开客户点赞记录"}); }
};

TEST_F(Https, TheScriptsAndTheLikesAnswerOverATrustedCertificate) {
    // Without this check the test would pass over plain HTTP too.
    ASSERT_TRUE(server.endpoints().scripts.startsWith("https://127.0.0.1:"));
    trust();
    Device& user = logIn();
    EXPECT_FALSE(saveInfo().总档期.empty());
    EXPECT_FALSE(server.scriptRequests("Get_zongdangqi").isEmpty());

    openLikes(user);
    EXPECT_TRUE(user.reads("点赞记录cell#0 > 微信昵称", demo::latestVisitor.nickname));
    EXPECT_EQ(server.scriptRequests("GetLikes").size(), 1);
    EXPECT_EQ(user.toasts, QStringList());
}

// trust() is left out here. Each fixture makes an authority with a new key, so trust given by
// another test in the same process does not reach this certificate.
TEST_F(Https, AnUntrustedCertificateEndsTheStartUpAsTheNetworksFailure) {
    EXPECT_TRUE(logInWhileLoadsFail(start()));
    // The handshake fails before a request is sent, so the server has none to record.
    EXPECT_TRUE(server.scriptRequests().isEmpty());
    EXPECT_TRUE(saveInfo().总档期.empty());
}

TEST_F(Https, LikesFromAHostThatTheCertificateDoesNotNameFailAsTheNetworksFailure) {
    trust();
    reachLikesAs("localhost");
    Device& user = logIn();
    openLikes(user);
    EXPECT_TRUE(eventually([&] { return user.toasts == QStringList{"获取点赞记录失败"}; }));
    EXPECT_TRUE(user.sees("还没有客户来过小程序"));
    EXPECT_TRUE(server.scriptRequests("GetLikes").isEmpty());
}

} // namespace
} // namespace tavo::test
