/*
 * Sends a small half-red picture through JPEG and back, and loads a HEIC fixture, checking sizes
 * and sampled colours. The red side shows whether a picture was turned rightly, the transparent
 * side what was put under it. The check on the loaded library depends on the order of the tests.
 */
#include "platform/error.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "support/test.h"

#include <QFile>

namespace tavo::test {

namespace {

/// 80 × 40: red on the left, transparent on the right.
Picture halfRed() {
    Picture picture(80, 40, Picture::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x < 40 ? 0xFFFF0000 : 0);
    return picture;
}

bool mapped(const QByteArray& library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// JPEG and HEIC are lossy, so pure red comes back only nearly red.
bool isRed(QColor colour) {
    return colour.red() > 220 && colour.green() < 40 && colour.blue() < 40;
}

} // namespace

TEST(Picture, JpegPutsWhiteUnderTransparencyAndShrinksOnlyToFit) {
    const QByteArray jpeg = encodeJpeg(halfRed());
    const Picture whole = decodePicture(jpeg, {500, 500});
    ASSERT_EQ(whole.size(), QSize(80, 40));
    EXPECT_TRUE(isRed(whole.pixelColor(10, 20)));
    EXPECT_GT(whole.pixelColor(70, 20).lightness(), 245);
    // 80 × 40 has to fit within 20 × 20, so both sides are quartered and the shape is kept.
    EXPECT_EQ(decodePicture(jpeg, {20, 20}).size(), QSize(20, 10));
    EXPECT_THROW(encodeJpeg({}), Error);
}

TEST(Picture, IsTurnedAsItsExifSays) {
    const QByteArray quarterTurnRight = QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008"
                                                            "0001 011200030000000100060000 00000000");
    // The segment goes in behind the two-byte marker that opens a JPEG. The turned picture is 40 ×
    // 80 and is halved to fit; unturned it would come out as 20 × 10.
    const QByteArray jpeg = encodeJpeg(halfRed()).insert(2, quarterTurnRight);
    const Picture upright = decodePicture(jpeg, {20, 40});
    ASSERT_EQ(upright.size(), QSize(20, 40));
    EXPECT_TRUE(isRed(upright.pixelColor(10, 5)));
}

// With its codecs it would hold up the app's start.
TEST(Picture, LoadsTheHeifLibraryOnlyForTheFirstHeicPicture) {
    // Holds only while no earlier test in the process has read a HEIC picture, so this one must
    // stay ahead of the next.
    EXPECT_FALSE(mapped("libheif"));
    EXPECT_FALSE(decodePicture(encodeJpeg(halfRed())).isNull());
    EXPECT_FALSE(mapped("libheif"));
    EXPECT_FALSE(finish(loadPicture(fixture("red_left.heic"))).isNull());
    EXPECT_TRUE(mapped("libheif"));
}

TEST(Picture, DecodesHeicAndRefusesWhatIsNoPicture) {
    const Picture photo = finish(loadPicture(fixture("red_left.heic")));
    ASSERT_EQ(photo.size(), QSize(128, 64));
    EXPECT_TRUE(isRed(photo.pixelColor(10, 30)));

    EXPECT_TRUE(decodePicture(readFile(fixture("red_left.heic")).left(200)).isNull());
    EXPECT_TRUE(decodePicture("<Error>NoSuchKey</Error>").isNull());
    EXPECT_TRUE(readPicture(fixture("absent.jpg")).isNull());
}

} // namespace tavo::test
