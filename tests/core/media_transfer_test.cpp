#include "core_fixture.h"
#include "link/media_transfer.h"
#include "platform/crc64.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/native.h"

namespace tavo::test {
namespace {

using namespace testing;
using namespace 文件网络传输;

struct RecordingHost : native::Host {
    RecordingHost() { native::install(this); }
    ~RecordingHost() override { native::install(nullptr); }

    Promise<> begin(const QString&, const QString& method, const QVariantList& arguments) override {
        calls << method;
        for (const QVariant& argument : arguments)
            calls.last() += ' ' + argument.toStringList().join(',');
        return done;
    }

    QStringList calls;
    Promise<> done;
};

QByteArray jpegOfWidth(int width) {
    Picture picture(width, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return encodeJpeg(picture);
}

class MediaTransferTest : public CoreTest {
protected:
    MediaTransferTest() { logIn(); }

    int widthLoaded(const QString& url, const QString& path, const PictureOptions& options = {}) {
        return finish(下载图片并保存(url, path, options)).width();
    }

    qsizetype requests(const QString& method) const {
        return std::ranges::count(server.bucketRequests(), method, &services::BucketRequest::method);
    }

    RecordingHost host;
    const QString key = "ZvTavO/婚礼 A+B&C #1?%41/图.jpg";
    const QString address = OssHttps目录头() + key;
    const QString file = dataFolder() + "/数据/Cache/图.jpg";
};

TEST_F(MediaTransferTest, KeysAddressesAndBackslashesNameTheSameObject) {
    server.putObject(key, "content");
    EXPECT_FALSE(finish(判断oss是否存在("")));
    EXPECT_THAT(server.bucketRequests(), IsEmpty());
    for (const QString& name : {key, address, QString(address).replace('/', '\\')}) {
        EXPECT_TRUE(finish(判断oss是否存在(name)));
        EXPECT_EQ(finish(获取ossObjdata(name)).crc64, crc64Of("content"));
    }
    EXPECT_THROW(finish(获取ossObjdata("absent")), Error);
    server.fail("HEAD");
    EXPECT_FALSE(finish(判断oss是否存在(key)));

    host.done.reject(std::make_exception_ptr(Error("refused")));
    EXPECT_THROW(finish(复制oss文件到oss另一个目录(address, OssHttps目录头() + "b")), Error);
    EXPECT_THAT(host.calls, ElementsAre("复制oss文件到oss另一个目录 " + key + " b"));
}

TEST_F(MediaTransferTest, AFolderIsListedByTheScript) {
    server.putObject("folder/a", "1");
    server.putObject("folder/b/c", "2");
    EXPECT_THAT(finish(输出oss目录下所有文件("folder/")), ElementsAre("folder/a", "folder/b/c"));
    EXPECT_THAT(finish(输出oss目录下所有文件("nothing/")), IsEmpty());
}

TEST_F(MediaTransferTest, AnUploadSucceedsOnlyWhenTheObjectHasTheFilesChecksum) {
    writeFile(file, "content");
    int completions = 0;
    const auto upload = [&] { return finish(Q3K里上传文件到阿里云(file, key, {}, [&] { ++completions; })); };
    EXPECT_THAT(upload(), FieldsAre(true, crc64Of("content")));
    EXPECT_EQ(server.object(key), "content");

    writeFile(file, "lost on the way");
    server.answer("PUT", "");
    EXPECT_FALSE(upload().success);
    EXPECT_TRUE(logged("上传比对失败"));
    EXPECT_EQ(completions, 2);

    QFile::remove(file);
    EXPECT_THAT(upload(), FieldsAre(false, ""));
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(MediaTransferTest, AFailedUploadDeletesTheObjectOnlyIfItsKeyWasKnownToBeFree) {
    writeFile(file, "content");
    server.putObject("old", "good");
    server.fail("PUT");
    EXPECT_FALSE(finish(Q3K里上传文件到阿里云(file, "old")).success);
    server.fail("HEAD", 1);
    EXPECT_FALSE(finish(Q3K里上传文件到阿里云(file, "old")).success);
    EXPECT_FALSE(finish(Q3K里上传文件到阿里云(file, "new", [&](auto) { server.putObject("new", "cont"); })).success);
    EXPECT_THAT(host.calls, ElementsAre("删除oss文件s new"));
}

TEST_F(MediaTransferTest, AFileIsDownloadedOnlyWhenTheLocalCopyIsNotCurrent) {
    int completions = 0;
    std::vector<TransferProgress> reports;
    const auto download = [&] {
        reports.clear();
        finish(异步下载(key, file, [&] { ++completions; }, [&](auto step) { reports.push_back(step); }));
    };
    server.putObject(key, "first");
    download();
    download();
    EXPECT_THAT(reports, ElementsAre(TransferProgress{1, 1, 1}));
    EXPECT_EQ(requests("GET"), 1);

    server.putObject(key, "second");
    server.fail("GET", 1);
    EXPECT_THROW(download(), Error);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(logged("下载地址=" + key));
    download();
    EXPECT_EQ(readFile(file), "second");
    EXPECT_EQ(completions, 3);
}

TEST_F(MediaTransferTest, APictureIsCachedAsDeliveredAndThenCostsNoRequest) {
    server.putObject(key, jpegOfWidth(100));
    EXPECT_EQ(widthLoaded(address, file, {.阿里云图片转码参数 = 缩小图片的70尺寸}), 70);
    EXPECT_EQ(widthLoaded(address, file), 70);
    EXPECT_THAT(server.bucketRequests(), ElementsAre(FieldsAre("GET", key, 缩小图片的70尺寸.mid(1))));

    const QString thumbnail = 阿里云自动剧中填充获取缩略图(30, 20);
    EXPECT_EQ(widthLoaded(address + 缩小图片的70尺寸, {}), 70);
    EXPECT_EQ(finish(下载图片并保存(address, {}, {.阿里云图片转码参数 = thumbnail})).size(), QSize(30, 20));
}

TEST_F(MediaTransferTest, ThreeFetchesAreTriedAndWhatIsNoPictureIsNeverCached) {
    server.putObject(key, "<html>please log in</html>");
    std::vector<Picture> results;
    EXPECT_EQ(widthLoaded(address, file, {.结束回调 = [&](const Picture& got) { results.push_back(got); }}), 0);
    EXPECT_THAT(results, ElementsAre(Picture()));
    EXPECT_EQ(requests("GET"), 3);
    EXPECT_TRUE(logged("重试3/3"));
    EXPECT_FALSE(QFile::exists(file));

    server.putObject(key, jpegOfWidth(100));
    server.fail("GET", 2);
    EXPECT_EQ(widthLoaded(address, file), 100);
}

TEST_F(MediaTransferTest, OnlyACachedCopyIsReplacedWhenItDoesNotDecode) {
    server.putObject(key, jpegOfWidth(100));
    const QString photo = folder.filePath("photo.raw");
    const std::pair<QString, QString> kept[] = {{{}, photo}, {address, photo}, {{}, file}, {file, file}};
    for (const auto& [url, path] : kept) {
        writeFile(path, "a format that we do not read");
        EXPECT_EQ(widthLoaded(url, path), 0);
        EXPECT_EQ(readFile(path), "a format that we do not read");
    }
    EXPECT_EQ(widthLoaded(address, file), 100);
    EXPECT_EQ(readFile(file), jpegOfWidth(100));
}

TEST_F(MediaTransferTest, AForcedCheckReplacesTheFileOnlyWhenStorageHoldsAnother) {
    const PictureOptions forced{.强制检测本地和云的crc64 = true, .阿里云图片转码参数 = 缩小图片的70尺寸};
    writeFile(file, jpegOfWidth(50));
    EXPECT_EQ(widthLoaded(address, file, forced), 50);
    EXPECT_EQ(widthLoaded("https://example.invalid/a.jpg", file, forced), 50);
    EXPECT_TRUE(logged("http地址转OSS地址错误"));

    server.putObject(key, jpegOfWidth(100));
    EXPECT_EQ(widthLoaded(address, file, forced), 100);
    EXPECT_EQ(widthLoaded(address, file, forced), 100);
    EXPECT_EQ(requests("GET"), 1);
}

TEST_F(MediaTransferTest, AnAddressFromAPeerCannotReadALocalFile) {
    writeFile(file, jpegOfWidth(50));
    EXPECT_EQ(widthLoaded("file://" + file, {}), 0);
}

} // namespace
} // namespace tavo::test
