#include "stage.h"

#include <QAccessible>
#include <QDirIterator>
#include <QMetaEnum>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextLayout>

namespace tavo::test {
namespace {

using ControlsTest = Stage;

/// The texts of the icons within the item.
QStringList iconsIn(const ui::Item& item) {
    QStringList icons;
    for (const QObject* text : item.quickItem()->findChildren<QObject*>()) {
        if (text->inherits("QQuickText") && text->property("font").value<QFont>().family() == "Material Icons")
            icons << text->property("name").toString();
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

/// The glyphs that the icon font lays out for the text: one for an icon's name or its character.
QList<quint32> glyphsOf(const QString& text) {
    QTextLayout layout(text, QFont("Material Icons", 24));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs << run.glyphIndexes();
    return glyphs;
}

// An icon lays out its glyph's character rather than its name, which must look the same, and every icon that a
// template names is found.
TEST_F(ControlsTest, IconsShowTheGlyphOfTheirName) {
    const QVariantMap codes = build("Item { property var codes: Glyphs.codes }").get("codes").toMap();
    ASSERT_GT(codes.size(), 100);
    for (const auto& [name, code] : codes.asKeyValueRange()) {
        const QList<quint32> glyphs = glyphsOf(code.toString());
        EXPECT_EQ(glyphs.size(), 1) << name.toStdString();
        EXPECT_EQ(glyphsOf(name), glyphs) << name.toStdString();
    }

    QStringList missing;
    const QRegularExpression literal(R"re("([a-z][a-z0-9_]*)")re");
    for (QDirIterator file(":/", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        QFile source(file.next());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        for (const auto& match : literal.globalMatch(QString::fromUtf8(source.readAll()))) {
            const QString name = match.captured(1);
            if (name.size() > 1 && !codes.contains(name) && glyphsOf(name).size() == 1 && glyphsOf(name)[0] != 0 &&
                !missing.contains(name))
                missing << name;
        }
    }
    EXPECT_EQ(missing, QStringList{});

    EXPECT_EQ(build("Icon { name: 'search' }").get("text"), codes["search"]);
    EXPECT_EQ(build("Icon { name: 'alarm_on' }").get("text"), "alarm_on");
}

// The kinds of text take their size and weight from the theme, and a template may set either of them.
TEST_F(ControlsTest, TextsTakeTheirSizeAndWeight) {
    const struct {
        QByteArray qml;
        int size;
        bool bold;
    } cases[] = {
        {"Label { text: '档期' }", 15, false},
        {"Caption { text: '三天前' }", 13, false},
        {"CardTitle { text: '客户' }", 16, true},
        {"Caption { text: '三天前'; size: 14; bold: true }", 14, true},
        {"Label { property bool on: true; text: '档期'; size: on ? 22 : 12; bold: on }", 22, true},
        // A size worked out from another, as an avatar's letter is, drops its fraction.
        {"Label { text: '明'; size: 44 * 0.45 }", 19, false},
    };
    for (const auto& [qml, size, bold] : cases) {
        const ui::Item label = build(qml);
        const auto font = label.get("font").value<QFont>();
        EXPECT_EQ(std::tuple(font.family(), font.pixelSize(), font.bold(), label.get("size").toInt()),
                  std::tuple(QString("Noto Sans CJK SC"), size, bold, size))
            << qml.constData();
    }
    const ui::Item label = build("Label { property bool on: true; text: '档期'; size: on ? 22 : 12; bold: on }");
    label.set("on", false);
    const auto font = label.get("font").value<QFont>();
    EXPECT_EQ(std::pair(font.pixelSize(), font.bold()), std::pair(12, false));
}

/// What a screen reader finds within the item, depth first: each part's role and name, indented by its depth.
QStringList heardIn(QAccessibleInterface* node, int depth = 0) {
    QStringList heard;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        heard << QString(depth * 2, ' ') + QMetaEnum::fromType<QAccessible::Role>().valueToKey(child->role()) + ' ' +
                     child->text(QAccessible::Name);
        heard << heardIn(child, depth + 1);
    }
    return heard;
}

// A screen reader hears each control by its role and name, and neither its icons nor the parts that draw it.
TEST_F(ControlsTest, ReadToAScreenReaderByRoleAndName) {
    QAccessible::setActive(true);
    const struct {
        QByteArray qml;
        QStringList heard;
    } cases[] = {
        {"Label { text: '档期' }", {"StaticText 档期"}},
        {"Caption { text: '三天前' }", {"StaticText 三天前"}},
        {"Icon { name: 'search' }", {}},
        {"IconButton { text: '刷新'; glyph: 'refresh' }", {"Button 刷新"}},
        {"Button { text: '分享'; glyph: 'share' }", {"Button 分享", "  StaticText 分享"}},
        {"Switch { text: '推送' }", {"CheckBox 推送"}},
        {"Entry { text: '设置'; glyph: 'settings'; value: '已开启' }",
         {"Button 设置", "  StaticText 设置", "  StaticText 已开启"}},
        {"Picture {}", {"Graphic "}},
        {"Spinner {}", {"Indicator 加载中"}},
    };
    for (const auto& [qml, heard] : cases) {
        const ui::Item item = build("Item { width: 300; height: 60; Accessible.name: '舞台'\n" + qml + " }");
        EXPECT_EQ(heardIn(QAccessible::queryAccessibleInterface(item.quickItem())), heard) << qml.constData();
    }
    QAccessible::setActive(false);
}

// Until it has a picture, a picture shows its shape in the placeholder's colour with a glyph in the middle, under
// whatever it holds; the glyph grows with the height, between 12 and 40.
TEST_F(ControlsTest, PicturesShowAPlaceholderWhileTheyHaveNone) {
    const ui::Item picture =
        build("Picture { width: 101; height: 60; radius: 10; glyph: 'person'; placeholder: '#123456'"
              "\nItem { objectName: '角标' } }");
    QQuickItem* const ground = picture.quickItem()->childItems().value(0);
    ASSERT_TRUE(ground);
    const auto shown = [&] {
        const QQuickItem* glyph = ground->childItems().constLast();
        return QString("%1 %2x%3 r%4 %5 | %6x%6 at %7,%8 %9")
            .arg(ground->isVisible())
            .arg(ground->width())
            .arg(ground->height())
            .arg(ground->property("radius").toDouble())
            .arg(ground->property("color").value<QColor>().name())
            .arg(glyph->width())
            .arg(glyph->x())
            .arg(glyph->y())
            .arg(glyph->property("font").value<QFont>().pixelSize());
    };
    EXPECT_EQ(picture.quickItem()->childItems().value(1)->objectName(), "角标");
    EXPECT_EQ(ground->childItems().constLast()->property("font").value<QFont>().family(), "Material Icons");
    EXPECT_EQ(shown(), "1 101x60 r10 #123456 | 24x24 at 39,18 24");

    picture.set("height", 200);
    EXPECT_EQ(shown(), "1 101x200 r10 #123456 | 40x40 at 31,80 40");
    picture.set("height", 20);
    EXPECT_EQ(shown(), "1 101x20 r10 #123456 | 12x12 at 45,4 12");

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.set("picture", image);
    EXPECT_FALSE(ground->isVisible());
    picture.set("picture", QImage());
    EXPECT_TRUE(ground->isVisible());

    picture.set("squareBottom", true);
    const QQuickItem* foot = ground->childItems().value(0);
    EXPECT_EQ(QRectF(foot->position(), foot->size()), QRectF(0, 10, 101, 10));
}

// The dots stand on a ring as large as the spinner, clockwise from the top and from faint to full, and follow a new
// size or colour.
TEST_F(ControlsTest, SpinnerDotsRingItsSizeInItsColour) {
    const ui::Item spinner = build("Spinner { size: 20; color: '#102030' }");
    const auto dots = [&] {
        QStringList found;
        for (const QQuickItem* dot : spinner.quickItem()->childItems())
            found << QString("%1,%2 %3 r%4 %5 %6")
                         .arg(dot->x())
                         .arg(dot->y())
                         .arg(dot->width())
                         .arg(dot->property("radius").toDouble())
                         .arg(dot->property("color").value<QColor>().name())
                         .arg(dot->opacity());
        return found;
    };
    // The monkey knows a wait by its spinner's type.
    EXPECT_TRUE(QString(spinner.quickItem()->metaObject()->className()).startsWith("Spinner_"));
    EXPECT_EQ(spinner.quickItem()->implicitWidth(), 20);
    EXPECT_EQ(dots().size(), 8);
    EXPECT_EQ(dots().value(0), "8,0 4 r2 #102030 0.125");
    EXPECT_EQ(dots().value(2), "16,8 4 r2 #102030 0.375");
    EXPECT_EQ(dots().value(6), "0,8 4 r2 #102030 0.875");

    spinner.set("size", 30);
    spinner.set("color", QColor("#405060"));
    EXPECT_EQ(spinner.quickItem()->implicitHeight(), 30);
    EXPECT_EQ(dots().value(4), "12,24 6 r3 #405060 0.625");
    EXPECT_EQ(dots().value(7),
              QString("%1,%2 6 r3 #405060 1").arg(12 * (1 - std::sqrt(0.5))).arg(12 * (1 - std::sqrt(0.5))));
}

} // namespace
} // namespace tavo::test
