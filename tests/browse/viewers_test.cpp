/*
 * Drives the viewers that a plan opens, for its PSD link, panoramas and videos, and the page that
 * picks a video's cover frame. The viewer tests tap through the interface while the local server
 * ignores, hangs or drops what they need, and check that waiting ends and late answers do no harm.
 * The cover tests make small films with ffmpeg, which must be installed, and open the picker
 * directly. Its callbacks store their results in the fixture, where they are read once the page
 * has gone.
 */
#include "browse/browse_journey.h"
#include "link/agreement_type.h"
#include "upload/video_cover_picker.h"

#include <QProcess>

namespace tavo::test {
namespace {

constexpr int psdLink = static_cast<int>(AgreementType::PsdLink);

using Psd = BrowseJourney;
using Viewers = BrowseJourney;

// Holds what the picker reports. `chosen` stays empty until a cover is confirmed, and `loads`
// counts the end-of-loading callback, which is expected once per opening whether the film can be
// read or not.
class CoverPicker : public BrowseJourney {
protected:
    /// Two seconds: red, then blue.
    QString film(const QString& size) {
        // The space and the '#' are deliberate test input: in a URL that is not escaped,
        // everything from the '#' on would be cut off as a fragment.
        const QString path = folder.filePath("影片 #1.mp4");
        // Two one-second sources of the same size are joined, so the colour changes exactly at 1
        // s, the middle of the film.
        const QString colours = format("color=red:{0}:d=1[a];color=blue:{0}:d=1[b];[a][b]concat", size);
        EXPECT_EQ(
            QProcess::execute("ffmpeg", {"-v", "error", "-filter_complex", colours, "-preset", "ultrafast", path}), 0);
        return path;
    }

    void open(const QString& path, double position = 0) {
        const auto keep = [this](Picture picture, double at, QSize size) { chosen = {std::move(picture), at, size}; };
        openPage<视频封面图选择页面>(path, keep, position, [this] { ++loads; });
    }

    std::optional<std::tuple<Picture, double, QSize>> chosen;
    int loads = 0;
};

// Samples the centre pixel only, and the threshold of 200 leaves room for the colour loss of video
// compression.
bool isBlue(const QImage& picture) {
    return picture.pixelColor(picture.rect().center()).blue() > 200;
}

TEST_F(Psd, AsksOnceForItsLinkAndOpensIt) {
    Device& user = logIn();
    openPlan(user, demo::psdPlan);
    user.tap({"PSD打印图", "查看"});
    EXPECT_TRUE(user.sees("《森林来信》PSD源文件"));
    user.back();
    user.tap({"PSD打印图", "查看"});
    ASSERT_EQ(user.desktop.opened.size(), 2);
    EXPECT_TRUE(user.desktop.opened[1].endsWith("?pwd=tavo"));
    // The link from the first reply is kept, so the second tap opens it without another frame.
    EXPECT_EQ(server.frames(psdLink).size(), 1);
}

TEST_F(Psd, ALostConnectionEndsTheWaitAndATapAsksAgain) {
    Device& user = logIn();
    openPlan(user, demo::psdPlan);
    server.ignoreFrames(psdLink);
    user.tap("PSD打印图");
    ASSERT_TRUE(eventually([&] { return !server.frames(psdLink).isEmpty(); }));
    EXPECT_TRUE(user.has("查看", "enabled", false));

    // The faults go first so that the request of the next tap is answered; dropping the connection
    // is what ends the wait of the first.
    server.clearFaults();
    server.dropConnections();
    user.tap("查看");
    EXPECT_TRUE(eventually([&] { return user.desktop.opened.size() == 1; }));
}

TEST_F(Viewers, SteppingStopsAtTheEndsAndDropsAnEarlierLoad) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    server.hang("全景-1.jpg");
    user.tap({"类型切换 > 全景", "全景图_0"});
    EXPECT_TRUE(user.has("上一张", "enabled", false));
    // The first panorama is still loading, so neither gesture may move the view: the field stays
    // at 120 and the yaw at 0.
    user.pinch("全景操作员", 2);
    user.drag("全景操作员", {100, 100});
    user.settle();
    EXPECT_EQ(user.property("全景操作员", "fieldOfView"), 120);
    EXPECT_EQ(user.property("全景操作员", "yaw"), 0);

    user.tap("下一张");
    EXPECT_TRUE(user.has("下一张", "enabled", false));
    ASSERT_TRUE(user.has("全景操作员", "loading", false));
    // The cache key identifies the image's content. If it is unchanged after the held load is let
    // go, the earlier panorama has not replaced the one now shown.
    const auto shown = user.property("全景操作员", "picture").value<QImage>().cacheKey();
    server.clearFaults();
    user.wait(3s);
    EXPECT_EQ(user.property("全景操作员", "picture").value<QImage>().cacheKey(), shown);

    // The field of view is kept between 10 and 150 degrees: halving the zoom stops at the wide
    // end, and a thirtyfold spread at the narrow one.
    for (const auto& [factor, limit] : {std::pair(0.5, 150), std::pair(30.0, 10)}) {
        user.pinch("全景操作员", factor);
        EXPECT_TRUE(user.has("全景操作员", "fieldOfView", limit));
    }
}

TEST_F(Viewers, APanoramaLikedInPreviewModeDoesNotBreakTheLogin) {
    Device& user = start();
    user.tap("暂时不登陆");
    openPlan(user, demo::fullPlan);
    user.tap({"类型切换 > 全景", "全景图_0"});
    ASSERT_TRUE(user.has("全景操作员", "loading", false));
    user.doubleTap("全景操作员");
    EXPECT_TRUE(user.has("全景图放大 > 点赞心", "checked", true));
    // The like starts a visit while nobody is logged in. After the login below, that state must
    // not keep new likes from belonging to the account.
    EXPECT_EQ(GameManager::Sl实例->Get_浏览记录()->喜欢.size(), 1);
    user.back();
    user.back();

    user.tap("退出预览模式");
    submitLogin(user, demo::owner.phone);
    user.perform("loaded", {});
    openPlan(user, demo::fullPlan);
    // Clears the requests of the login, so that the one awaited at the end can only come from what
    // follows.
    server.forgetReceived();
    user.tap("图片_0 > 点赞心");
    EXPECT_EQ(GameManager::Sl实例->Get_浏览记录()->归属账号, demo::owner.phone);
    EXPECT_TRUE(eventually([&] { return !server.scriptRequests().isEmpty(); }));
}

TEST_F(Viewers, AVideoIsLikedAndLeavingInLandscapeRestoresPortrait) {
    Device& user = logIn();
    openPlan(user, demo::fullPlan);
    user.tap({"类型切换 > 视频", "视频_0"});
    user.doubleTap("画面");
    EXPECT_TRUE(user.has("视频放大 > 点赞心", "checked", true));
    user.tap("横屏_竖屏");
    // In landscape the page is as wide as the upright screen is high.
    EXPECT_TRUE(user.has("视频放大", "width", screenSize().height()));
    user.tap("视频放大 > 返回按钮");
    EXPECT_TRUE(user.has("视频_0 > 点赞心", "checked", true));
    EXPECT_TRUE(eventually([] { return ui::Window::instance().size() == screenSize(); }));
}

TEST(CoverSize, TheLongerSideIsAtMostAThousand) {
    // The scale is 1000/1920, so 1080 becomes 562.5 and is cut to 562. A picture within the limit
    // is not enlarged.
    EXPECT_EQ(coverSize({1920, 1080}), QSize(1000, 562));
    EXPECT_EQ(coverSize({1080, 1920}), QSize(562, 1000));
    EXPECT_EQ(coverSize({800, 600}), QSize(800, 600));
}

TEST_F(CoverPicker, SpreadsTenThumbnailsAndGivesTheFrameAtTheSlider) {
    Device& user = logIn();
    // The position is a fraction of the length: 0.4 of 2 s is the 800 ms in the label.
    open(film("1280x720"), 0.4);
    ASSERT_TRUE(user.reads("帧数时间文字", "00:00:800 / 00:02:000"));
    EXPECT_EQ(loads, 1);
    QString strip;
    for (const ui::Image view : UIManager::Sl实例->top()->child("缩略图10张").children())
        strip += isBlue(view.picture()) ? 'b' : 'r';
    // Ten thumbnails over two seconds put five in the red second and five in the blue one.
    EXPECT_EQ(strip, "rrrrrbbbbb");

    // Drags to the end of the slider. Position 1 is the very end of the film, where a frame must
    // still be delivered; the log check below makes sure that no read failed on the way.
    user.drag("进度条", {screenSize().width() * 0.49, 0});
    user.tap("完成");
    ASSERT_TRUE(user.misses("视频封面选取"));
    const auto& [cover, position, videoSize] = chosen.value();
    EXPECT_TRUE(isBlue(cover));
    EXPECT_EQ(cover.size(), QSize(1000, 562));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(videoSize, QSize(1280, 720));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(logged("读取视频帧失败"));
}

TEST_F(CoverPicker, AFilmShotUprightGivesAnUprightCover) {
    Device& user = logIn();
    const QString turned = folder.filePath("turned.mp4");
    // The stream is copied, so its pixels stay 320x180 and only the rotation tag is new. The cover
    // comes out as 180x320 only if the picker applies that tag.
    QProcess::execute("ffmpeg",
                      {"-v", "error", "-i", film("320x180"), "-c", "copy", "-metadata:s:v", "rotate=90", turned});
    open(turned);
    user.tap("完成");
    ASSERT_TRUE(user.misses("视频封面选取"));
    EXPECT_EQ(std::get<Picture>(chosen.value()).size(), QSize(180, 320));
}

TEST_F(CoverPicker, AFileThatIsNoVideoEndsTheLoadingAndThePage) {
    Device& user = logIn();
    // The settings file exists and can be read but is no film, so the failure arises in decoding
    // and not in finding the file.
    open(server.settingsPath());
    EXPECT_TRUE(user.sees("视频错误"));
    EXPECT_TRUE(user.misses("视频封面选取"));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(chosen);
}

} // namespace
} // namespace tavo::test
