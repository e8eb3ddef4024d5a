/*
 * Opens panoramas and videos in the viewers after a real login and judges them by screen pixels,
 * control properties and files on disk. The fixture looks up a demo plan in the loaded data, opens
 * its media and waits until something is visible. Tests replace or fail the stored objects to see
 * when the viewer streams, plays its local copy or shows a failure.
 */
#include "browse/browse_journey.h"
#include "browse/open_viewer.h"
#include "browse/video_viewer.h"
#include "platform/crc64.h"
#include "platform/files.h"
#include "upload/video_cover_picker.h"

#include <QPainter>

#include <link.h>

namespace tavo::test {
namespace {

class Media : public BrowseJourney {
protected:
    // The search result is used unchecked, so the user must be logged in and the plan loaded.
    static std::shared_ptr<方案信息类> planOf(const demo::Plan& wanted = demo::fullPlan) {
        return *std::ranges::find(GameManager::Sl实例->Cfg.Server方案信息类, wanted.id, &方案信息类::id);
    }

    static MediaPath pathOf(查看素材类型 kind, const demo::Plan& plan = demo::fullPlan) {
        return planOf(plan)->返回完整路径_源文件(kind, 0);
    }

    static void open(查看素材类型 kind) { openViewer({planOf(), kind, 0}, Likes::ofCurrentVisit()); }

    static void openPanorama(User& user) {
        open(查看素材类型::全景图);
        ASSERT_TRUE(user.has("全景操作员", "loading", false));
        user.wait(2s);
    }

    /// Opens the video, waits until it is on the screen, and gives what it plays from.
    static QUrl playVideo(User& user) {
        open(查看素材类型::视频);
        // A position above zero shows that playback runs, and a centre that is not black shows
        // that a frame has been drawn.
        EXPECT_TRUE(eventually([&] { return user.property("Timeline", "value").toDouble() > 0; }));
        EXPECT_TRUE(eventually([&] { return colourAt(user.look(), 0.5, 0.5) != Qt::black; }));
        return user.property("视频放大", "source").toUrl();
    }

    static QColor colourAt(const QImage& screen, double x, double y) {
        return screen.pixelColor(int(x * screen.width()), int(y * screen.height()));
    }

    // Waits for the background download to leave the list, which happens after a failure as well.
    // Callers check the files themselves.
    static bool downloadsEnd(const MediaPath& video) {
        return eventually([&] { return !GameManager::Sl实例->后台下载任务.contains(video.key); });
    }
};

using MediaGallery = Media;

/// Above the horizon it is red ahead, green to the right, yellow behind and blue to the left. The ground is white.
QByteArray markedPanorama() {
    QImage picture(2048, 1024, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Five stripes of 512 start at -256, so red covers 768 to 1280 around the centre. Yellow
    // covers the outer 256 pixels at both edges, which puts the seam in the middle of one colour.
    int left = -256;
    for (const Qt::GlobalColor colour : {Qt::yellow, Qt::blue, Qt::red, Qt::green, Qt::yellow})
        painter.fillRect(std::exchange(left, left + 512), 0, 512, 512, colour);
    return encodeJpeg(picture, 100);
}

bool mediaLibraryLoaded() {
    bool found = false;
    // Walks through the shared libraries loaded in this process. The callback returns 0 because
    // any other value would stop the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            *static_cast<bool*>(found) |=
                std::string_view(library->dlpi_name).find("libQt6Multimedia.so") != std::string_view::npos;
            return 0;
        },
        &found);
    return found;
}

// Adds up the differences of the three channels, to allow for JPEG and scaling. 250, 5, 4 is 5 + 5
// + 4 = 14 away from pure red and passes.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
}

TEST_F(Media, ADragTurnsThePanoramaAndItsEdgesMeetWithoutASeam) {
    Device& user = logIn();
    server.putObject(pathOf(查看素材类型::全景图).key, markedPanorama());
    openPanorama(user);
    const auto drag = [&](int times, QPointF by) {
        for (int i = 0; i < times; ++i)
            user.drag("全景操作员", by, 100ms);
        user.wait(1s);
        return user.look();
    };
    // Dragging left turns the view right. Six such drags make 90 degrees, from red to green, and
    // six more reach the yellow behind.
    const QPointF fifteenDegreesRight(-139, 0);

    QImage screen = user.look();
    // The two points lie just above and below the middle of the screen, so the horizon must run
    // between them.
    EXPECT_TRUE(near(colourAt(screen, 0.5, 0.49), Qt::red));
    EXPECT_TRUE(near(colourAt(screen, 0.5, 0.51), Qt::white));
    EXPECT_TRUE(near(colourAt(drag(6, fifteenDegreesRight), 0.5, 0.4), Qt::green));

    screen = drag(6, fifteenDegreesRight);
    // The picture's edges meet behind the viewer. The fine steps across the middle would hit a
    // thin line of another colour there.
    for (double x = 0.4; x < 0.6; x += 0.001)
        ASSERT_TRUE(near(colourAt(screen, x, 0.4), Qt::yellow)) << x;

    EXPECT_TRUE(near(colourAt(drag(4, {0, -250}), 0.5, 0.3), Qt::white));
    // However far the drags go, the view stops short of straight down.
    EXPECT_EQ(user.property("全景操作员", "pitch"), -80);

    server.fail("全景-2.jpg");
    user.tap("下一张");
    EXPECT_TRUE(user.sees("预览空"));
}

TEST_F(Media, AVideoStreamsOnceThenPlaysItsCopyUntilTheObjectIsReplaced) {
    Device& user = logIn();
    const MediaPath video = pathOf(查看素材类型::视频);
    // The copy is kept when the download has ended, the local file equals the stored object, and
    // the file beside it holds that object's checksum.
    const auto isKept = [&] {
        const QByteArray stored = server.object(video.key).value();
        return downloadsEnd(video) && readFile(video.local) == stored &&
               readTextFile(video.local + ".Crc64").trimmed() == crc64Of(stored);
    };
    EXPECT_FALSE(playVideo(user).isLocalFile());
    user.back();
    EXPECT_TRUE(isKept());

    // Without its checksum file the copy is still played, and the checksum is written anew.
    QFile::remove(video.local + ".Crc64");
    EXPECT_EQ(playVideo(user).toLocalFile(), video.local);
    user.back();
    EXPECT_TRUE(isKept());

    // Another video under the same key makes the local copy outdated, so the viewer streams again
    // and then replaces the copy.
    server.putObject(video.key, server.object(pathOf(查看素材类型::视频, demo::coverlessVideoPlan).key).value());
    EXPECT_FALSE(playVideo(user).isLocalFile());
    EXPECT_TRUE(isKept());
}

TEST_F(Media, TheMediaLibraryComesWithTheFirstVideo) {
    Device& user = logIn();
    // Holds only if nothing has loaded the library earlier in this process.
    EXPECT_FALSE(mediaLibraryLoaded());
    playVideo(user);
    EXPECT_TRUE(mediaLibraryLoaded());
}

TEST_F(Media, AFailedDownloadLeavesNothingAndIsTriedAgain) {
    Device& user = logIn();
    const MediaPath video = pathOf(查看素材类型::视频);
    server.fail("1.mp4");
    openPage<视频放大预览>(video.key, video.local);
    EXPECT_TRUE(user.sees("视频无法播放"));
    EXPECT_TRUE(user.misses("视频放大 > 点赞心"));
    ASSERT_TRUE(downloadsEnd(video));
    // A partial file must not stay, since it could pass for a finished copy at the next opening.
    EXPECT_FALSE(QFile::exists(video.local));
    user.back();

    server.clearFaults();
    openPage<视频放大预览>(video.key, video.local);
    // The checksum file serves as the sign that the second attempt ran to its end.
    EXPECT_TRUE(eventually([&] { return QFile::exists(video.local + ".Crc64"); }));
}

TEST_F(Media, ABrokenVideoShowsAFailureAndThePageStillCloses) {
    Device& user = logIn();
    // These bytes are no video, so the download works and it is the playing that fails.
    server.putObject(pathOf(查看素材类型::视频).key, QByteArray(20'000, '\7'));
    open(查看素材类型::视频);
    EXPECT_TRUE(user.sees("视频无法播放"));
    user.screenshot("视频-失败");
    user.tap("视频放大 > 返回按钮");
    EXPECT_TRUE(user.misses("视频放大"));
}

TEST_F(Media, TheControlBarPausesSeeksAndPlaysAgainAfterTheEnd) {
    Device& user = logIn();
    playVideo(user);
    // The clip lasts five seconds, so the test simply waits for it to stop. The tap then seeks to
    // the middle, 0.5 on a scale from 0 to 1, and only the play button makes it move on.
    ASSERT_TRUE(user.has("视频放大", "playing", false));
    user.tap("Timeline");
    EXPECT_TRUE(eventually([&] { return std::abs(user.property("Timeline", "value").toDouble() - 0.5) < 0.05; }));
    EXPECT_TRUE(user.text("时长").endsWith(" / 00:05"));
    user.tap("播放暂停");
    EXPECT_TRUE(eventually([&] { return user.property("Timeline", "value").toDouble() > 0.6; }));
}

TEST_F(MediaGallery, PanoramaVideoAndCover) {
    Device& user = logIn();
    openPanorama(user);
    user.screenshot("全景");
    user.back();
    playVideo(user);
    user.screenshot("视频");
    user.tap("横屏_竖屏");
    // Turned to landscape, the page is as wide as the upright screen is high.
    EXPECT_TRUE(user.has("视频放大", "width", screenSize().height()));
    user.screenshot("视频-横屏");
    user.back();

    const MediaPath video = pathOf(查看素材类型::视频);
    // The cover page opens the local copy, so the download has to be over first.
    ASSERT_TRUE(downloadsEnd(video));
    openPage<视频封面图选择页面>(video.local, nullptr, 0.4);
    EXPECT_TRUE(user.has("完成", "enabled", true));
    user.screenshot("视频封面");
}

} // namespace
} // namespace tavo::test
