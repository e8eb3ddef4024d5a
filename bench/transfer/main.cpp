// How much the app's memory grows while it uploads and downloads a 512 MiB object. The bucket runs in a child process.
#include "figure.h"
#include "link/media_transfer.h"
#include "services/bucket/bucket.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using namespace tavo;

// Used by both processes: the child's bucket is set up with it, and the parent's client gets the
// same values.
const services::BucketAccess bucketAccess{"bench", "local", "id", "secret"};
constexpr const char* serveOption = "--serve-bucket";

// The child's side: tells its port in one line, then serves from the event loop until the parent
// kills it.
int serveBucket(const QString& folder) {
    services::Bucket bucket(folder, bucketAccess);
    bucket.listen();
    std::printf("%d\n", bucket.port());
    // Standard output is a pipe here and therefore buffered; without the flush the parent would
    // wait for a port that has not been sent.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Writes random blocks of 1024 × 4 bytes, or 4 KiB, of which 256 make a mebibyte. For 512 that is
// 131,072 writes; for 0 the file stays empty.
void writeNoise(const QString& path, int mebibytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    quint32 block[1024];
    for (int written = 0; written < mebibytes * 256; ++written) {
        QRandomGenerator::global()->fillRange(block);
        if (file.write(reinterpret_cast<const char*>(block), sizeof block) != sizeof block)
            throw Error(file.errorString());
    }
}

Task<> roundTrip(QString path) {
    if (!(co_await 文件网络传输::Q3K里上传文件到阿里云(path, "video.mp4")).success)
        throw Error("the upload failed");
    co_await 文件网络传输::异步下载("video.mp4", path + ".copy");
}

// Runs a coroutine to its end from ordinary code and throws here what the coroutine threw.
void runToEnd(Task<> task) {
    QEventLoop loop;
    std::exception_ptr error;
    Lifetime lifetime;
    lifetime.start([&]() -> Task<> {
        try {
            co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        // The task may finish before exec() has begun, and a direct quit() would then have no
        // effect. The timer fires once the loop runs, so the loop ends in either case.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    if (error)
        std::rethrow_exception(error);
}

double measureGrowth() {
    const QTemporaryDir folder;
    QProcess bucket;
    bucket.start(QCoreApplication::applicationFilePath(), {serveOption, folder.filePath("bucket")});
    // Also stops the child when one of the following steps throws.
    const auto stopBucket = qScopeGuard([&] {
        bucket.kill();
        bucket.waitForFinished();
    });
    if (!bucket.waitForReadyRead())
        throw Error("the bucket did not start");
    文件网络传输::bucketName = bucketAccess.name;
    文件网络传输::client.emplace("127.0.0.1:" + bucket.readLine().trimmed(),
                                 StorageCredentials{bucketAccess.accessId, bucketAccess.secret, bucketAccess.region});

    // An empty object first: what loading the network stack takes is no part of a transfer.
    writeNoise(folder.filePath("empty"), 0);
    // Written before the first reading of memory, so that making the file is no part of the
    // growth.
    writeNoise(folder.filePath("large"), 512);
    runToEnd(roundTrip(folder.filePath("empty")));
    const double before = bench::memoryMib("VmRSS:");
    runToEnd(roundTrip(folder.filePath("large")));
    // VmHWM is the highest resident size that the process has reached, so memory that the transfer
    // took and gave back counts too. A peak of 90 MiB after 80 before gives 10.
    return bench::memoryMib("VmHWM:") - before;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (application.arguments().value(1) == serveOption)
        return serveBucket(application.arguments().value(2));
    try {
        bench::Figures(argc, argv).report("transfer.rss_growth_mib", 16, measureGrowth);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "transfer: %s\n", error.what());
        return 1;
    }
}
