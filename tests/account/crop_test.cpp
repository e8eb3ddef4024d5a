/*
 * Checks the crop page twice over: its geometry as plain functions with exact numbers, and the
 * page itself through a simulated user who drags, pinches and confirms. The fixture collects
 * results and cancellations, so a test can tell how often each callback ran.
 */
#include "journey/journey.h"
#include "shell/crop_page.h"
#include "shell/ui_manager.h"

namespace tavo::test {
namespace {

TEST(CropGeometry, FramesAndFirstPlace) {
    // The longer side becomes 370 and the other follows: 844 × 370 / 1500 is 208.2, hence 208.
    const std::pair<QSize, QSize> frames[] = {
        {{128, 128}, {370, 370}}, {{1500, 844}, {370, 208}}, {{844, 1500}, {208, 370}}, {{1000, 500}, {370, 185}}};
    for (const auto& [output, frame] : frames)
        EXPECT_EQ(crop::frameFor(output), frame);
    // Covering the frame takes 416×208; a fifth more gives 499.2×249.6, centred at (370 − 499.2) /
    // 2 = −64.6.
    EXPECT_EQ(crop::firstPlace({1000, 500}, {370, 208}), QRectF(-64.6, -20.8, 499.2, 249.6));
    EXPECT_EQ(crop::firstPlace({}, {370, 208}), QRectF(0, 0, 370, 208));
}

TEST(CropGeometry, ASnapBackLeavesNoBandUncovered) {
    // Too small, so it grows to cover the frame; the next one covers it already and stays put.
    EXPECT_EQ(crop::settled({40, 40, 100, 50}, {370, 208}), QRectF(0, 0, 416, 208));
    EXPECT_EQ(crop::settled({-5, -5, 400, 300}, {370, 208}), QRectF(-5, -5, 400, 300));
}

class Crop : public Journey {
protected:
    Crop() : Journey(Seed::Accounts) {}

    void open(const Picture& picture) {
        openPage<裁剪图片页面>(
            picture, QSize(1500, 844), [this](const Picture& result) { results.push_back(result); },
            [this] { ++cancels; });
    }

    std::vector<Picture> results;
    int cancels = 0;
};

TEST_F(Crop, CutsOnceAndKeepsEveryPixelOfTheSource) {
    // Stripes one pixel wide would blur to grey under any scaling, and the source is as wide as
    // the output.
    Picture stripes(1500, 1000, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    }
    Device& user = logIn();
    open(stripes);

    const QRectF frame = user.place("裁剪框");
    user.drag("裁剪框", {150, 0});
    EXPECT_NEAR(user.place("图片").left(), frame.left(), 0.01);
    // Half size would leave the frame uncovered, so the picture must settle back to the frame's
    // width.
    user.pinch("裁剪框", 0.5);
    user.settle();
    EXPECT_NEAR(user.place("图片").width(), frame.width(), 0.01);

    // The second tap must not deliver a second result.
    user.doubleTap("确定");
    ASSERT_TRUE(user.misses("裁剪框"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].size(), QSize(1500, 844));
    // Even columns are black and odd ones white, so this also shows that nothing has shifted
    // sideways.
    EXPECT_EQ(results[0].pixelColor(700, 400), QColor(Qt::black));
    EXPECT_EQ(results[0].pixelColor(701, 400), QColor(Qt::white));
}

TEST_F(Crop, OnlyTheBackButtonCancels) {
    Device& user = logIn();
    open({});
    // The device's back closes the page without the cancel callback, which belongs to the button
    // on the page.
    user.back();
    ASSERT_TRUE(user.misses("裁剪框"));
    EXPECT_EQ(cancels, 0);
    open({});
    user.tap("返回按钮");
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace tavo::test
