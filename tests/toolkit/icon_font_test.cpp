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

} // namespace
} // namespace tavo::test
