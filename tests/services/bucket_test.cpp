/*
 * Runs the local storage service on a port of its own and speaks to it over HTTP. ask() signs a
 * request with sign() and turns the key into a path with pathOf(); the raw client is used directly
 * where a signature is absent, wrong or not needed. bucket.objects() reaches the store without
 * HTTP, to set up content and to see what a request left behind. Each test gets a fresh folder,
 * bucket and client.
 */
#include "platform/crc64.h"
#include "platform/picture.h"
#include "platform/storage_signature.h"
#include "raw_client.h"
#include "services/bucket/bucket.h"

#include <QTemporaryDir>

namespace tavo::services {
namespace {

class BucketTest : public testing::Test {
protected:
    BucketTest() {
        // The client needs the port, so the bucket has to listen first.
        bucket.listen();
        client.emplace(bucket.port());
    }

    static QByteArray pathOf(const QString& key) { return "/media/" + encodeStorageKey(key); }

    static HttpHeaders sign(const QByteArray& method, const QString& key, HttpHeaders headers = {},
                            const QString& secret = "secret") {
        headers["x-oss-date"] = "20260501T083000Z";
        // The date is among the signed headers and so is set before. The right side is evaluated
        // first, so the copied headers hold no new authorization yet.
        headers["authorization"] =
            storageAuthorization({method, "media", key, headers.toStdMap()}, {"id", secret, "here"});
        return headers;
    }

    HttpResponse ask(const QByteArray& method, const QString& key, const HttpHeaders& headers = {},
                     const QByteArray& body = {}) {
        return client->ask(method, pathOf(key), sign(method, key, headers), body);
    }

    const QString photo = "用户/婚礼 A+B&C/图片_0.jpg";
    QTemporaryDir folder;
    // Declared after folder and so destroyed before it, while the files are still there.
    Bucket bucket{folder.filePath("bucket"), {"media", "here", "id", "secret"}};
    std::optional<test::RawClient> client;
};

TEST_F(BucketTest, StoresCopiesAndDeletesObjects) {
    const QByteArray bytes = QByteArray("0123456").repeated(400'000);
    const QByteArray crc = crc64Of(bytes).toLatin1();
    EXPECT_EQ(ask("PUT", photo, {}, bytes).headers["x-oss-hash-crc64ecma"], crc);
    EXPECT_EQ(ask("PUT", "分享/a.jpg", {{"x-oss-copy-source", pathOf(photo)}}).status, 200);
    // Emptying the original must leave the copy as it was.
    EXPECT_EQ(ask("PUT", photo).headers["x-oss-hash-crc64ecma"], "0");

    const HttpResponse head = ask("HEAD", "分享/a.jpg");
    EXPECT_EQ(head.headers["x-oss-hash-crc64ecma"], crc);
    EXPECT_EQ(head.headers["content-length"], "2800000");
    EXPECT_TRUE(client->ask("GET", pathOf("分享/a.jpg")).body == bytes);
    // The content repeats every 7 bytes and 700002 leaves a remainder of 2, so the range starts at
    // the digit 2.
    EXPECT_EQ(client->ask("GET", pathOf("分享/a.jpg"), {{"Range", "bytes=700002-700004"}}).body, "234");
    EXPECT_EQ(bucket.objects().list("用户/婚"), QStringList{photo});

    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(ask("DELETE", photo).status, 204);
    EXPECT_EQ(ask("HEAD", photo).status, 404);
    EXPECT_EQ(ask("GET", "分享").status, 404);
    EXPECT_EQ(ask("PUT", "b", {{"x-oss-copy-source", pathOf(photo)}}).status, 404);
    // With its last object deleted, the folder must no longer stand in the way of an object of the
    // same name.
    EXPECT_EQ(ask("PUT", "用户", {}, "where a folder was").status, 200);
    EXPECT_EQ(bucket.objects().list(""), (QStringList{"分享/a.jpg", "用户"}));
}

TEST_F(BucketTest, ChangesNothingWithoutTheRightSignatureAndDigest) {
    bucket.objects().put(photo, "kept");
    HttpHeaders altered = sign("PUT", photo);
    // Added after signing, so the signature no longer fits the headers.
    altered["x-oss-copy-source"] = "/media/other";
    for (const HttpHeaders& headers :
         {HttpHeaders(), sign("PUT", photo, {}, "guess"), sign("PUT", "other"), sign("GET", photo), altered}) {
        EXPECT_EQ(client->ask("PUT", pathOf(photo), headers, "new").status, 403);
        EXPECT_EQ(client->ask("DELETE", pathOf(photo), headers).status, 403);
    }
    const HttpHeaders digest{{"content-md5", "JfnnlDI7RTiF9RgfG2JNCw=="}};
    // The digest is that of 123456789. The signature is right, so the refusal is a 400 and not a
    // 403.
    EXPECT_EQ(ask("PUT", photo, digest, "damaged").status, 400);
    EXPECT_EQ(bucket.objects().read(photo), "kept");
    EXPECT_EQ(ask("PUT", photo, digest, "123456789").status, 200);
}

TEST_F(BucketTest, NoKeyLeavesTheFolder) {
    for (const QString& key : QStringList{"../../out", "a/../../../out", "/etc/hostname", "a//b", "a/", ".", "",
                                          QString("a") + QChar(0), QString(300, 'x')}) {
        EXPECT_EQ(ask("PUT", key, {}, "x").status, 400) << key.toStdString();
        // This encoding also covers the slashes, unlike a path that is written out plainly.
        EXPECT_EQ(client->ask("GET", "/media/" + QUrl::toPercentEncoding(key)).status, 400);
        EXPECT_EQ(ask("PUT", "copy", {{"x-oss-copy-source", pathOf(key)}}).status, 400);
        EXPECT_TRUE(bucket.objects().list(key).isEmpty());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"bucket"});
}

TEST_F(BucketTest, ProcessesPicturesOnDelivery) {
    const auto store = [&](QSize size) {
        Picture picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        bucket.objects().put(photo, encodeJpeg(picture));
    };
    const auto get = [&](const QByteArray& steps) {
        return client->ask("GET", pathOf(photo) + "?x-oss-process=image/" + steps);
    };
    store({1000, 600});
    // 850 of 1000 is 85 %, so 600 becomes 510. A width of 2000 does not enlarge. In the last case
    // a second chain of steps follows the first, and its size is the one that counts.
    const std::pair<QByteArray, QSize> cases[] = {
        {"resize,w_850/auto-orient,0/quality,q_90/sharpen,1/format,jpg", {850, 510}},
        {"resize,w_2000", {1000, 600}},
        {"resize,p_70", {700, 420}},
        {"auto-orient,0/format,jpg?x-oss-process=image/auto-orient,1/resize,m_fill,w_400,h_320/format,jpg", {400, 320}},
    };
    for (const auto& [steps, size] : cases)
        EXPECT_EQ(decodePicture(get(steps).body).size(), size) << steps.toStdString();
    for (const char* steps : {"resize", "resize,w_0", "resize,m_fill,w_99999,h_1", "swirl,1", ""})
        EXPECT_EQ(get(steps).status, 400) << steps;

    store({100, 100});
    // The same address gave 700 × 420 before, so a result kept from the old picture would show
    // here.
    EXPECT_EQ(decodePicture(get("resize,p_70").body).size(), QSize(70, 70));
    bucket.objects().put(photo, "no picture");
    EXPECT_EQ(get("resize,p_70").status, 400);
}

} // namespace
} // namespace tavo::services
