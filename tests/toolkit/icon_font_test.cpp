#include "platform/files.h"
#include "stage.h"

namespace tavo::test {
namespace {

/// The font files that the process has open.
QByteArrayList openFonts() {
    QByteArrayList fonts;
    for (const QByteArray& line : readFile("/proc/self/maps").split('\n')) {
        if (line.contains("/fonts/") && !fonts.contains(line.mid(line.indexOf('/'))))
            fonts.append(line.mid(line.indexOf('/')));
    }
    return fonts;
}

TEST_F(Stage, IconsComeFromTheTrueTypeFileOfTheIconFont) {
    // Its compressed web files take longer to open than the whole first frame takes to lay out.
    build("Row { Icon { name: \"favorite\" } Label { text: \"婚礼\" } }");
    user.look();
    const QByteArrayList fonts = openFonts();
    EXPECT_TRUE(std::ranges::any_of(fonts, [](const QByteArray& file) {
        return file.endsWith("MaterialIcons-Regular.ttf");
    })) << fonts.join(", ").toStdString();
}

TEST_F(Stage, TheFirstFrameLaysOutTextOnce) {
    // A window that sees the fonts change, as when the icon font is added after it, lays out all of its text again.
    const ui::Item label = build("Label { property int layouts: 0; text: \"婚礼\"; onLineLaidOut: ++layouts }");
    user.look();
    EXPECT_EQ(label.get("layouts").toInt(), 1);
}

} // namespace
} // namespace tavo::test
