/*
 * Checks uploads, copies, downloads, metadata and removals against a bucket listening on a
 * loopback port, and failing downloads against a bare TCP server that sends prepared bytes. The
 * fixture starts the bucket before each test, and client() makes a client for it with the right
 * secret or a wrong one. Downloads go to one target, whose folder is then listed to see what was
 * left behind.
 */
#include "platform/crc64.h"
#include "platform/files.h"
#include "platform/storage_client.h"
#include "platform/worker.h"
#include "services/bucket/bucket.h"
#include "support/test.h"

#include <QTcpSocket>
#include <QTemporaryDir>

namespace tavo::test {
namespace {

using namespace testing;

QString loopback(quint16 port) {
    return "127.0.0.1:" + QString::number(port);
}

class StorageClientTest : public Test {
protected:
    StorageClientTest() { bucket.listen(); }

    // The https here does not matter: a loopback address is spoken to over plain http, as the
    // first test shows.
    StorageClient client(const QString& secret = "secret") const {
        return {"https://" + loopback(bucket.port()), {"id", secret, "region"}};
    }

    // Hidden files count too, so a partial file under a dotted name would not go unnoticed.
    QStringList downloads() const { return QDir(folder.filePath("in")).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    services::Bucket bucket{folder.filePath("bucket"), {"media", "region", "id", "secret"}};
    QString target = folder.filePath("in/video.mp4");
};

TEST_F(StorageClientTest, AddressesTheBucketByHostNameOrByPath) {
    // A host name gets the bucket as its first label, an IP address gets it as the first part of
    // the path. In the key the slash stays and '%' becomes "%25", so "%41" is sent as "%2541" and
    // is not read back as "A".
    const std::pair<QString, QByteArray> cases[] = {
        {"oss.example.org", "https://media.oss.example.org/a%20b/c%2B%3F%2541.jpg"},
        {"http://oss.example.org", "https://media.oss.example.org/a%20b/c%2B%3F%2541.jpg"},
        {"192.0.2.1:9000", "https://192.0.2.1:9000/media/a%20b/c%2B%3F%2541.jpg"},
        {"https://127.0.0.1:9000", "http://127.0.0.1:9000/media/a%20b/c%2B%3F%2541.jpg"},
    };
    for (const auto& [endpoint, url] : cases)
        EXPECT_EQ(StorageClient(endpoint, {}).urlOf("media", "a b/c+?%41.jpg").toEncoded(), url);
}

TEST_F(StorageClientTest, AnObjectWithAnAwkwardKeyGoesUpIsCopiedComesDownAndIsRemoved) {
    const QString key = "用户/婚礼 A+B&C #1?%41.mp4";
    // 3,500,000 bytes, then none at all.
    for (const QByteArray& content : {QByteArray("0123456789").repeated(350'000), QByteArray("")}) {
        writeFile(folder.filePath("out"), content);
        qint64 sent = 0;
        TransferProgress received;
        finish(client().upload("media", key, folder.filePath("out"), [&](auto step) { sent += step.increment; }));
        finish(client().copy("media", key, "copy/" + key));
        // With the original gone before the download, the content can come from the copy alone.
        finish(client().remove("media", key));
        finish(client().download("media", "copy/" + key, target, [&](auto step) { received = step; }));

        // Compared inside EXPECT_TRUE, so that a failure does not print megabytes.
        EXPECT_TRUE(readFile(target) == content);
        EXPECT_EQ(sent, content.size());
        EXPECT_THAT(received, FieldsAre(content.size(), _, content.size()));
        EXPECT_THAT(finish(client().metadata("media", "copy/" + key)),
                    Optional(FieldsAre(crc64Of(content), content.size())));
        EXPECT_FALSE(finish(client().metadata("media", key)));
    }
}

TEST_F(StorageClientTest, ARefusalIsNeitherAMissingObjectNorAFile) {
    bucket.objects().put("a", "content");
    // A missing object gives an empty result, as above; a refusal has to throw, or the caller
    // would take the object for absent.
    EXPECT_THROW(finish(client("wrong").metadata("media", "a")), http::Failure);
    EXPECT_THROW(finish(client().download("media", "absent", target)), http::Failure);
    EXPECT_THROW(finish(client().remove("media", "")), Error);
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(StorageClientTest, AnInterruptedOrDamagedDownloadLeavesNoFile) {
    const QByteArray content(3'000'000, 'v');
    const QByteArray head =
        "HTTP/1.1 200 OK\r\nContent-Length: 3000000\r\nx-oss-hash-crc64ecma: " + crc64Of(content).toLatin1() +
        "\r\n\r\n";
    QByteArray body;
    bool hangUp = true;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The handlers read body and hangUp by reference when a request arrives, so the steps below
    // change the reply by assigning to them.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            socket->readAll();
            socket->write(head + body);
            if (hangUp)
                socket->disconnectFromHost();
        });
    });
    const StorageClient flaky(loopback(server.serverPort()), {});

    // The first delivery stops 1,000,000 bytes short of the announced length. The second has the
    // full length but a wrong last byte, which the checksum in the header gives away.
    for (const QByteArray& delivered : {content.left(2'000'000), content.chopped(1) + 'x'}) {
        body = delivered;
        EXPECT_THROW(finish(flaky.download("media", "a", target)), Error);
        // Waits, since a worker may still be clearing up when the exception arrives.
        EXPECT_TRUE(eventually([&] { return !workersBusy() && downloads().isEmpty(); }));
    }

    // The connection now stays open after two thirds of the content, so the download is still
    // under way when its page ends.
    body = content.left(2'000'000);
    hangUp = false;
    bool underWay = false;
    Lifetime page;
    page.start(flaky.download("media", "a", target, [&](auto) { underWay = true; }));
    ASSERT_TRUE(eventually([&] { return underWay; }));
    EXPECT_FALSE(QFile::exists(target));
    page.end();
    EXPECT_TRUE(eventually([&] { return !workersBusy() && downloads().isEmpty(); }));
}

} // namespace
} // namespace tavo::test
