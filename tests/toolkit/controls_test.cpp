#include "stage.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

using ControlsTest = Stage;

/// The texts of the icons within the item.
QStringList iconsIn(const ui::Item& item) {
    QStringList icons;
    for (const QObject* text : item.quickItem()->findChildren<QObject*>()) {
        if (text->inherits("QQuickText") && text->property("font").value<QFont>().family() == "Material Icons")
            icons << text->property("text").toString();
    }
    return icons;
}

// A page makes dozens of these, so a part that would not show is not made at all.
TEST_F(ControlsTest, MakeTheirIconsOnlyWhenTheyShowOne) {
    const struct {
        QByteArray qml;
        QStringList icons;
    } cases[] = {
        {"Button { text: '保存' }", {}},
        {"Button { text: '分享'; glyph: 'share' }", {"share"}},
        {"Field { bare: true; placeholderText: '姓名' }", {}},
        {"Field { glyph: 'search'; placeholderText: '搜索' }", {"search"}},
        {"CardRow { text: '电话' }", {}},
        {"CardRow { text: '档期'; chevron: true }", {"chevron_right"}},
    };
    for (const auto& [qml, icons] : cases)
        EXPECT_EQ(iconsIn(build(qml)), icons) << qml.constData();
}

TEST_F(ControlsTest, ButtonShowsAGlyphThatComesLater) {
    const ui::Item button = build("Button { objectName: 'button'; text: '设备' }");
    const double bare = button.get("implicitWidth").toDouble();
    button.set("glyph", "smartphone");
    EXPECT_EQ(iconsIn(button), QStringList{"smartphone"});
    EXPECT_GT(button.get("implicitWidth").toDouble(), bare + 15);
    button.set("glyph", "");
    EXPECT_DOUBLE_EQ(button.get("implicitWidth").toDouble(), bare);
}

TEST_F(ControlsTest, TabMakesItsBadgeOnceThereIsACount) {
    const ui::Item tab = build("Tab { text: '待审核' }");
    const auto badges = [&] {
        int count = 0;
        for (const QObject* text : tab.quickItem()->findChildren<QObject*>())
            count += text->inherits("QQuickText") && text->property("text") == "3";
        return count;
    };
    EXPECT_EQ(badges(), 0);
    tab.set("badge", 3);
    EXPECT_EQ(badges(), 1);
}

} // namespace
} // namespace tavo::test
