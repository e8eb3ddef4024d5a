/*
 * Compares storage signatures with recorded samples, stage by stage, and the CRC-64 with a known
 * checksum. The stages are the canonical request, the string to sign and the authorization, so the
 * first mismatch shows where a fault begins. The signing key is kept between calls, so the secret,
 * day and region are varied to catch a stale one.
 */
#include "platform/crc64.h"
#include "platform/storage_signature.h"
#include "support/test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <thread>

namespace tavo::test {
namespace {

TEST(StorageSignature, ReproducesTheServicesOwnSignatures) {
    QFile file(fixture("storage-signatures.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonDocument vectors = QJsonDocument::fromJson(file.readAll());
    const StorageCredentials credentials{vectors["access_key_id"].toString(), vectors["access_key_secret"].toString(),
                                         vectors["region"].toString()};
    const QJsonArray samples = vectors["requests"].toArray();
    // With no samples the loop below would pass without checking anything.
    ASSERT_FALSE(samples.isEmpty());

    for (const QJsonValue sample : samples) {
        // The user agent is in the request but must leave all three results untouched.
        StorageRequest request{sample["method"].toString().toUtf8(),
                               vectors["bucket"].toString(),
                               sample["key"].toString(),
                               {{"user-agent", "not signed"}}};
        for (const QString& name : sample["headers"].toObject().keys())
            request.headers[name.toUtf8()] = sample["headers"][name].toString().toUtf8();

        EXPECT_EQ(canonicalRequest(request), sample["canonical_request"].toString().toUtf8());
        EXPECT_EQ(stringToSign(request, credentials.region), sample["string_to_sign"].toString().toUtf8());
        EXPECT_EQ(storageAuthorization(request, credentials), sample["authorization"].toString().toUtf8());

        // The key that the signature is made with is kept between requests, but never for another secret.
        const StorageCredentials other{credentials.accessKeyId, "other", credentials.region};
        EXPECT_NE(storageAuthorization(request, other), sample["authorization"].toString().toUtf8());
        // Asking again with the first secret shows that the key made for the other one is not
        // still in use.
        EXPECT_EQ(storageAuthorization(request, credentials), sample["authorization"].toString().toUtf8());
    }

    // Nor for another day or region: each is signed as by a thread that has kept no key yet.
    StorageRequest request{"GET", vectors["bucket"].toString(), "a.jpg", {{"x-oss-date", "20261227T000001Z"}}};
    // The second round keeps the day and changes only the region.
    for (const QString& region : {credentials.region, QStringLiteral("oss-elsewhere")}) {
        const StorageCredentials here{credentials.accessKeyId, credentials.secret, region};
        QByteArray fresh;
        // join() comes before the comparison, so fresh is complete when it is read.
        std::thread([&] { fresh = storageAuthorization(request, here); }).join();
        EXPECT_EQ(storageAuthorization(request, here), fresh) << region.toStdString();
    }
}

TEST(Crc64, IsTheXzChecksumAsUnsignedDecimal) {
    EXPECT_EQ(crc64Of(""), "0");
    // This is above 9223372036854775807, the largest signed 64-bit number, so a signed conversion
    // would give a different text.
    EXPECT_EQ(crc64Of("123456789"), "11051210869376104954");

    const QByteArray large = QByteArray("123456789").repeated(100'000);
    QTemporaryFile file;
    // The checksum is taken through the file's name, so buffered bytes have to be flushed first.
    ASSERT_TRUE(file.open() && file.write(large) == large.size() && file.flush());
    EXPECT_EQ(crc64OfFile(file.fileName()), crc64Of(large));
    EXPECT_ANY_THROW(crc64OfFile(file.fileName() + ".absent"));
}

} // namespace
} // namespace tavo::test
