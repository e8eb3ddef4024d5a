/*
 * Takes pictures and videos from the scripted pickers through conversion and transcoding to
 * storage. The fixture takes the place of the dialog screens, so the waiting overlay of a
 * transcode writes its texts to a list instead of a window. pick() queues the desktop's answer,
 * runs a picker and waits for one of its two callbacks, while the file helpers make inputs on
 * either side of the size limit. The last test checks the arithmetic of the transcoded size on its
 * own.
 */
#include "data/screens.h"
#include "host_fixture.h"
#include "platform/crc64.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "shell/video_size.h"

#include <QProcess>
#include <QtEndian>

namespace tavo::test {

using namespace 设备硬件调用;

class Media : public HostTest, public DialogScreens {
protected:
    // The destructor notes "gone", so the list shows in order what the overlay said and that it
    // was closed. It holds only a reference, so the list must outlive the overlay.
    struct NotedOverlay : WaitingOverlay {
        explicit NotedOverlay(QStringList& texts) : texts(texts) {}
        ~NotedOverlay() override { texts.append("gone"); }
        void setText(const QString& text) override { texts.append(text); }

        QStringList& texts;
    };

    Media() { screens().dialogs.wire(page, *this); }

    std::unique_ptr<WaitingOverlay> showWaiting(const QString& text, const QString&) override {
        overlayTexts.append(text);
        return std::make_unique<NotedOverlay>(overlayTexts);
    }

    // The answer is queued before the picker runs, because the desktop answers from that queue. A
    // cancel gives the one entry "cancelled", which keeps it apart from an empty delivery. If
    // neither callback comes in time, the test fails and the result is an empty list.
    QStringList pick(decltype(打开图片选择) picker, const QStringList& chosen, int maximum = 9) {
        std::optional<QStringList> picked;
        desktop.picks.push_back(chosen);
        picker(page, maximum, [&](QStringList paths) { picked = paths; }, [&] { picked = QStringList{"cancelled"}; });
        EXPECT_TRUE(eventually([&] { return picked.has_value(); }));
        return picked.value_or(QStringList());
    }

    QString heicAt(const QString& name) {
        copyFile(fixture("red_left.heic"), folder.filePath(name));
        return folder.filePath(name);
    }

    /// A real video, with a last box that players skip and that brings the file to the size.
    QString videoOfSize(qint64 bytes) {
        const QString path = folder.filePath("婚礼 -1.mp4");
        // The path is added after the split, so the space in its name does not break it into two
        // arguments.
        QProcess::execute(
            "ffmpeg", QString("-v error -y -f lavfi -i testsrc=size=322x182:rate=10:duration=1").split(' ') << path);
        QFile file(path);
        file.open(QIODevice::Append);
        // An MP4 box starts with its length as four big-endian bytes, then its type, and the
        // length counts these eight bytes too. A file of 20,000 bytes brought to 1,000,000 thus
        // gets a box of 980,000. The wanted size must exceed the encoded video by at least eight
        // bytes.
        const auto boxSize = qToBigEndian(quint32(bytes - file.size()));
        file.write(QByteArray(reinterpret_cast<const char*>(&boxSize), 4) + "free");
        file.resize(bytes);
        return path;
    }

    QStringList overlayTexts;
};

TEST_F(Media, APhotoAndALargeVideoArriveFromThePickersInStorage) {
    auto& server = connect();
    const QString photo = pick(打开图片选择, {heicAt("IMG_1.HEIC")}).value(0);
    EXPECT_EQ(photo, folder.filePath("scratch/IMG_1.jpg"));
    // FF D8 opens a JPEG, so the HEIC was really converted and not just renamed.
    EXPECT_TRUE(readFile(photo).startsWith("\xFF\xD8"));
    EXPECT_EQ(readPicture(photo).size(), QSize(128, 64));

    // A video of exactly the limit is already transcoded; one byte less is not, as a later test
    // shows.
    const QString source = pick(打开视频选择, {videoOfSize(超出转码大小)}).value(0);
    const QString video = finish(压缩视频(source, folder.filePath("out/压缩.mp4"), 322, 182));
    ASSERT_EQ(video, folder.filePath("out/压缩.mp4"));
    EXPECT_LT(QFileInfo(video).size(), 1'000'000);
    // Decodes the result and throws the frames away, which fails if ffmpeg cannot open the file.
    EXPECT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-i", video, "-f", "null", "-"}), 0);
    EXPECT_EQ(overlayTexts.first(), "转码中...");
    EXPECT_TRUE(overlayTexts.value(1).startsWith("转码中请不要退出软件..."));
    EXPECT_EQ(overlayTexts.last(), "gone");

    创建1个原生oss上传任务("方案", "2/1", {photo, video}, {"方案/图 1.jpg", "方案/视频.mp4"}, std::nullopt);
    ASSERT_TRUE(eventually([&] { return server.objectKeys("方案/").size() == 2; }));
    // Equal checksums show that the stored objects are the converted files, byte for byte.
    EXPECT_EQ(crc64Of(server.object("方案/图 1.jpg").value()), crc64OfFile(photo));
    EXPECT_EQ(crc64Of(server.object("方案/视频.mp4").value()), crc64OfFile(video));
}

// Four files are chosen with a maximum of three, so the last is dropped. Both HEIC files are
// called IMG, yet they must come out under different paths, or the second conversion would
// overwrite the first. The PNG holds plain text and arrives unchanged, so it is not decoded on the
// way.
TEST_F(Media, PicksKeepTheirOrderTheirMaximumAndTheirOwnFiles) {
    const QString odd = folder.filePath("谁?.png");
    writeFile(odd, "content");
    const QStringList picked = pick(打开图片选择, {heicAt("a/IMG.heic"), odd, heicAt("b/IMG.heic"), "/extra.png"}, 3);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(readFile(picked[1]), "content");
    EXPECT_NE(picked[0], picked[2]);
    EXPECT_FALSE(readPicture(picked[2]).isNull());

    // An empty choice counts as a cancel and runs the second callback.
    EXPECT_EQ(pick(打开视频选择, {}), QStringList{"cancelled"});
}

TEST_F(Media, APictureThatCannotBeConvertedStopsTheDelivery) {
    writeFile(folder.filePath("broken.heic"), "no picture");
    desktop.picks.push_back({folder.filePath("broken.heic")});
    打开图片选择(page, 1, [](QStringList) { ADD_FAILURE(); });
    EXPECT_TRUE(eventually([] { return logged("无法读取图片"); }));
}

// Both the picker and the transcode hang on a lifetime that ends before they answer. The transcode
// still writes its file, but the overlay closes with the lifetime and gets no progress text.
TEST_F(Media, LateAnswersReachNoClosedPage) {
    desktop.picks.push_back({"/video.mp4"});
    Lifetime closing;
    打开视频选择(closing, 1, [](QStringList) { ADD_FAILURE(); });
    closing.start(压缩视频(videoOfSize(超出转码大小), folder.filePath("out.mp4"), 322, 182));
    FrameClock::instance().advance(20ms);
    closing.reset();

    EXPECT_TRUE(eventually([&] { return QFile::exists(folder.filePath("out.mp4")); }));
    // Leaves time for a late callback to arrive, since its failure would otherwise go unseen.
    pass(100ms);
    EXPECT_EQ(overlayTexts, QStringList({"转码中...", "gone"}));
}

// In three cases the caller gets the source path back: one byte below the limit, where no overlay
// appears, a file that does not exist, and a transcode that fails. The failed one must leave no
// output behind.
TEST_F(Media, ASmallVideoAndAFailedTranscodeGiveTheSource) {
    const QString output = folder.filePath("out.mp4");
    const QString small = videoOfSize(超出转码大小 - 1);
    EXPECT_EQ(finish(压缩视频(small, output, 322, 182)), small);
    EXPECT_TRUE(overlayTexts.isEmpty());

    EXPECT_EQ(finish(压缩视频("/absent.mp4", output, 322, 182)), "/absent.mp4");
    host->simulation().failingTranscodes = 1;
    const QString large = videoOfSize(超出转码大小);
    EXPECT_EQ(finish(压缩视频(large, output, 322, 182)), large);
    EXPECT_FALSE(QFile::exists(output));
}

TEST(VideoSize, FitsFullHd) {
    // The size is fitted into 1920 by 1080 with its proportions kept, and never enlarged. 2000 by
    // 1200 shrinks by 1080/1200 = 0.9 to 1800 by 1080. An upright 1080 by 1920 is held to the
    // height of 1080 as well, and its width of 607.5 becomes 608. A size with a zero side comes
    // back as it is.
    const std::pair<QSize, QSize> cases[] = {{{3840, 2160}, {1920, 1080}},
                                             {{2000, 1200}, {1800, 1080}},
                                             {{1080, 1920}, {608, 1080}},
                                             {{1280, 720}, {1280, 720}},
                                             {{4000, 0}, {4000, 0}}};
    for (const auto& [given, fitted] : cases)
        EXPECT_EQ(transcodedSize(given), fitted);
}

} // namespace tavo::test
