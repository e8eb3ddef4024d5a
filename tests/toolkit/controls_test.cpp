#include "driver/scene.h"
#include "stage.h"
#include "toolkit/font_stock.h"
#include "toolkit/picture_item.h"
#include "toolkit/theme_values.h"

#include <QAccessible>
#include <QDirIterator>
#include <QMetaEnum>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtGui/private/qaccessiblecache_p.h>
#include <QtGui/private/qguiapplication_p.h>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tavo::test {
namespace {

using ControlsTest = Stage;

// A control darkens while pressed and dims while disabled, only its background where light content sits on a strong
// colour; a template that sets its own opacity keeps it.
TEST_F(ControlsTest, ShowWhenTheyArePressedOrDisabled) {
    const struct {
        QByteArray qml;
        double opacity, backgroundOpacity; // While disabled.
    } cases[] = {
        {"Tappable { color: Theme.accent }", 0.4, 1},
        {"Tappable { color: '#80FFFFFF'; radius: 8 }", 0.4, 1},
        {"Button { text: '保存' }", 1, 0.4},
        {"Button { text: '取消'; kind: 'plain' }", 0.4, 1},
        {"Tappable { color: Theme.well; dimsWhenDisabled: false }", 1, 1},
        {"Tappable { property bool shown: true; color: Theme.card; opacity: shown ? 1 : 0 }", 1, 1},
    };
    const ui::Item tint =
        build("Item { property color base; readonly property color pressed: Qt.tint(base, Theme.press) }");
    for (const auto& [qml, opacity, backgroundOpacity] : cases) {
        const ui::Item control = build(qml);
        const auto* background = control.get("background").value<QQuickItem*>();
        ASSERT_TRUE(background) << qml.constData();
        const auto look = [&] {
            return std::tuple(control.get("opacity").toDouble(), background->opacity(),
                              background->property("color").value<QColor>().rgba64(),
                              background->property("radius").toDouble());
        };
        const QColor color = control.get("color").value<QColor>();
        const double radius = control.get("radius").toDouble();
        EXPECT_EQ(look(), std::tuple(1.0, 1.0, color.rgba64(), radius)) << qml.constData();
        control.set("down", true);
        tint.set("base", color);
        EXPECT_EQ(look(), std::tuple(1.0, 1.0, tint.get("pressed").value<QColor>().rgba64(), radius))
            << qml.constData();
        control.set("down", false);
        control.setEnabled(false);
        EXPECT_EQ(look(), std::tuple(opacity, backgroundOpacity, color.rgba64(), radius)) << qml.constData();
        control.setEnabled(true);
        EXPECT_EQ(look(), std::tuple(1.0, 1.0, color.rgba64(), radius)) << qml.constData();
    }
}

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

/// The parts that a control draws above its background, in its own units: each rectangle's and text's place, and a
/// text's size, weight and colour.
QStringList partsOf(const QQuickItem* control) {
    QStringList parts;
    QList<QQuickItem*> within = control->childItems();
    while (!within.isEmpty()) {
        const QQuickItem* part = within.takeFirst();
        if (!part->isVisible() || part == control->property("background").value<QQuickItem*>())
            continue;
        within << part->childItems();
        if (part->inherits("QQuickLoader"))
            continue; // It draws nothing itself, and its item is a part of its own.
        const QPointF at = part->mapToItem(control, QPointF());
        QString line = QString("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(part->width()).arg(part->height());
        if (part->inherits("QQuickText")) {
            const QFont font = part->property("font").value<QFont>();
            line += QString(" %1px%2 %3")
                        .arg(font.pixelSize())
                        .arg(font.bold() ? " bold" : "")
                        .arg(part->property("color").value<QColor>().name());
        }
        parts << line;
    }
    return parts;
}

// A button's kind sets its height, colours and text, and its icon and text sit side by side, centred together on whole
// pixels, the text no wider than the button leaves it; a tab's text is centred, the chosen one bold in ink and
// underlined, its count just past its end; a chip's text fills it but for its ends, bold and light on the accent while
// it is on.
TEST_F(ControlsTest, ButtonsTabsAndChipsPlaceTheirParts) {
    const struct {
        QByteArray qml;
        QSizeF implicitSize;
        double radius;
        QColor color;
        QStringList parts;
    } cases[] = {
        {"Button { text: '分享'; glyph: 'share' }",
         {99, 48},
         24,
         "#CF3F55",
         {"22,14 19x19 19px #ffffff", "45,12 32x24 16px bold #ffffff"}},
        {"Button { text: '取消'; kind: 'quiet' }", {46, 44}, 22, Qt::transparent, {"8,11 30x22 15px #766e6a"}},
        {"Button { text: '编辑'; compact: true; kind: 'plain' }",
         {54, 34},
         17,
         "#EEEAE8",
         {"14,7 26x19 13px bold #26211f"}},
        {"Button { kind: 'tint'; text: '查看'; height: 37 }",
         {76, 48},
         18.5,
         "#FCECEE",
         {"22,7 32x24 16px bold #cf3f55"}},
        {"Button { width: 60; glyph: 'add'; text: '添加一个方案' }",
         {163, 48},
         24,
         "#CF3F55",
         {"-8,14 19x19 19px #ffffff", "15,12 52x24 16px bold #ffffff"}},
        {"Button { text: '获取验证码'; kind: 'link'; size: 14; width: 100 }",
         {85.9219, 44},
         22,
         Qt::transparent,
         {"14.5391,11 69.9219x21 14px #cf3f55"}},
        {"Button { kind: 'link'; glyph: 'add' }",
         {44, 44},
         22,
         Qt::transparent,
         {"13,13 18x18 18px #cf3f55", "31,11 0x22 15px #cf3f55"}},
        {"Tab { text: '待审核'; badge: 3; checked: true }",
         {69, 44},
         8,
         Qt::transparent,
         {"12,11 45x22 15px bold #26211f", "24,38 22x3", "55,3 16x16", "59.5547,3 5.89063x15 10px bold #ffffff"}},
        {"Tab { width: 40; text: '婚礼策划' }", {84, 44}, 8, Qt::transparent, {"0,11 40x22 15px #766e6a"}},
        {"Chip { text: '婚礼'; checked: true }", {54, 34}, 17, "#CF3F55", {"12,0 30x34 13px bold #ffffff"}},
        {"Chip { width: 50; text: '一个很长的标签' }", {119, 34}, 17, "#EEEAE8", {"12,0 26x34 13px #26211f"}},
    };
    for (const auto& [qml, implicitSize, radius, color, parts] : cases) {
        const ui::Item built = build(qml);
        const QQuickItem* control = built.quickItem();
        EXPECT_EQ(std::tuple(QSizeF(control->implicitWidth(), control->implicitHeight()).toSize(),
                             control->property("radius").toDouble(), control->property("color").value<QColor>()),
                  std::tuple(implicitSize.toSize(), radius, color))
            << qml.constData();
        EXPECT_NEAR(control->implicitWidth(), implicitSize.width(), 0.001) << qml.constData();
        EXPECT_EQ(partsOf(control), parts) << qml.constData();
    }
    // Laid out while hidden, as on a page that is not in front yet.
    const ui::Item hidden = build("Item { visible: false; Button { text: '分享'; glyph: 'share' } }");
    hidden.setVisible(true);
    EXPECT_EQ(partsOf(hidden.quickItem()->childItems().constFirst()), cases[0].parts);
}

// A tag and an avatar look as they did when their templates made them of a rectangle and a label anchored at its
// centre: the same plate, and the text at the same place in the same font and colour, also once the text, the tone
// or the size change, and where the plate is given a size, a radius or a colour of its own.
TEST_F(ControlsTest, TagsAndAvatarsCentreTheirTextAsAnchorsDid) {
    const QByteArray formerTag = "Rectangle { property alias text: label.text; property color tone: Theme.accent; "
                                 "implicitWidth: label.implicitWidth + 16; implicitHeight: 22; radius: 11; "
                                 "color: Qt.alpha(tone, 0.13); "
                                 "Label { id: label; anchors.centerIn: parent; size: 11; color: parent.tone } ";
    const QByteArray formerAvatar = "Rectangle { property alias text: letter.text; property int size: 40; "
                                    "implicitWidth: size; implicitHeight: size; radius: size / 2; color: Theme.tint; "
                                    "Label { id: letter; anchors.centerIn: parent; "
                                    "size: Math.max(11, parent.size * 0.45); color: Theme.accent } ";
    const struct {
        QByteArray type, properties;
        const char* changed;
        QVariant value;
    } cases[] = {
        {"Tag", "text: '意向'", "text", "报价确认"},
        {"Tag", "text: '订单'; tone: Theme.income; width: Math.ceil(implicitWidth)", "tone", QColor("#2F66C9")},
        {"Tag", "text: '所有者'; height: 25; width: 61.5", "text", "素材管理员"},
        {"Tag", "", "text", "平台"},
        {"Avatar", "text: '芳'; size: 22", "text", "林"},
        {"Avatar", "text: '小'; size: 26", "size", 42},
        {"Avatar", "text: '王'; size: 84; color: Theme.card", "size", 60},
        {"Avatar", "text: 'A'", "text", ""},
        {"Tag", "text: '意向'; color: Theme.card; implicitWidth: 50; radius: 4", "tone", QColor("#2F66C9")},
        {"Tag", "text: '意向'; implicitWidth: 50; implicitHeight: 30", "text", "报价确认"},
        {"Avatar", "text: '王'; radius: 4; implicitWidth: 30; color: Theme.card", "size", 60},
    };
    const auto look = [](const ui::Item& built) {
        const QQuickItem* plate = built.quickItem();
        return std::tuple(QSizeF(plate->implicitWidth(), plate->implicitHeight()), plate->size(),
                          plate->property("radius").toDouble(), plate->property("color").value<QColor>().rgba64(),
                          partsOf(plate));
    };
    for (const auto& [type, properties, changed, value] : cases) {
        const ui::Item now = build(type + " { " + properties + " }");
        const ui::Item former = build("Item { component Former: " + (type == "Tag" ? formerTag : formerAvatar) +
                                      "} Former { objectName: 'former'; " + properties + " } }");
        const ui::Item before = former.child("former");
        EXPECT_EQ(look(now), look(before)) << type.constData() << " { " << properties.constData() << " }";
        now.set(changed, value);
        before.set(changed, value);
        EXPECT_EQ(look(now), look(before))
            << type.constData() << " { " << properties.constData() << " }, then " << changed;
        EXPECT_EQ(now.get("text"), before.get("text"));
        // The plate makes its text itself: no template's object, context or binding goes with it.
        EXPECT_EQ(qmlContext(now.quickItem()->childItems().constFirst()), nullptr) << type.constData();
    }
}

// A form's row and its bare field show what their templates showed, also once a row gains its chevron or loses its
// hairline, its caption or its field's placeholder changes, the field is typed into or disabled: the hairline, the
// caption, the chevron of a row that leads somewhere, which alone takes the focus and looks pressed, and the field's
// font, colours and placeholder, which follows its padding, alignment and size.
TEST_F(ControlsTest, FormRowsAndBareFieldsShowWhatTheirTemplatesShowed) {
    const QByteArray formerRow =
        "Tappable { id: control; default property alias content: row.data; "
        "property alias captionName: caption.objectName; property bool divided: true; property bool chevron: false; "
        "implicitHeight: 52; focusPolicy: chevron ? Qt.ClickFocus : Qt.NoFocus; down: chevron && pressed; "
        "data: [Rectangle { width: control.width; height: 1; color: Theme.hairline; visible: control.divided }, "
        "Caption { id: caption; width: 64; height: control.height; size: 14; text: control.text }, "
        "Loader { anchors { right: parent.right; verticalCenter: parent.verticalCenter } active: control.chevron; "
        "sourceComponent: Icon { name: 'chevron_right'; size: 22; color: Theme.faint } }]\n"
        "leftPadding: 64; contentItem: RowLayout { id: row; spacing: 8 } ";
    const QByteArray formerField = "Field { bare: true; background: null ";
    const struct {
        QByteArray type, properties;
        const char* changed;
        QVariant value;
    } cases[] = {
        {"CardRow", "text: '电话'; width: 300", "divided", false},
        {"CardRow", "text: '档期'; chevron: true; divided: false; width: 300; Label { text: '2024年5月1日' }", "text",
         "仪式"},
        {"CardRow", "text: '地址'; width: 300; height: 60", "chevron", true},
        {"CardRow", "captionName: 'caption'; width: 320; BareField { placeholderText: '姓名' }", "width", 200},
        {"BareField", "placeholderText: '备注，如定金'; width: 200", "text", "定金"},
        {"BareField", "placeholderText: '总报价'; width: 150; font.bold: true; leftPadding: 14", "placeholderText",
         "已收金额"},
        {"BareField", "placeholderText: '姓名'; width: 180; horizontalAlignment: TextInput.AlignRight", "enabled",
         false},
        {"BareField", "width: 120; font.pixelSize: 17", "leftPadding", 20},
    };
    const auto look = [](const ui::Item& built) {
        const QQuickItem* control = built.quickItem();
        QStringList parts = partsOf(control);
        parts.sort();
        // What each shown text says and how it is aligned, the placeholder's too.
        QStringList texts;
        for (const QQuickItem* text : control->findChildren<QQuickItem*>()) {
            if (text->inherits("QQuickText") && text->isVisible())
                texts << text->property("text").toString() + " " +
                             QString::number(text->property("effectiveHorizontalAlignment").toInt());
        }
        texts.sort();
        const auto field = [&](const char* name) { return control->property(name); };
        return std::tuple(QSizeF(control->implicitWidth(), control->implicitHeight()), control->size(),
                          control->opacity(), parts, texts, field("focusPolicy"), field("down"), field("font"),
                          field("color"), field("selectionColor"), field("selectedTextColor"),
                          field("verticalAlignment"), field("autoScroll"), field("passwordCharacter"));
    };
    for (const auto& [type, properties, changed, value] : cases) {
        const QByteArray shown = type + " { " + properties + " }";
        const ui::Item both =
            build("import QtQuick.Layouts\nItem { component Former: " + (type == "CardRow" ? formerRow : formerField) +
                  "} Former { objectName: 'former'; " + properties + " } " + type + " { objectName: 'now'; " +
                  properties + " } }");
        const ui::Item now = both.child("now");
        const ui::Item before = both.child("former");
        EXPECT_EQ(look(now), look(before)) << shown.constData();
        now.set(changed, value);
        before.set(changed, value);
        EXPECT_EQ(look(now), look(before)) << shown.constData() << ", then " << changed;
    }
    // A row's caption can be named for the page to write.
    const ui::Item row = build("CardRow { captionName: '联系人1昵称'; width: 300 }");
    ui::Label(row.child("联系人1昵称")).setText("新郎:");
    EXPECT_EQ(row.child("联系人1昵称").get("text"), "新郎:");
}

// A keypad's key shows its character where, and as, its template's text anchored at its centre showed it, also once
// the key changes its size or its character.
TEST_F(ControlsTest, KeysCentreTheirCharacterAsAnchorsDid) {
    const QByteArray former =
        "Tappable { id: key; property string key; Text { anchors.centerIn: parent; text: key.key; "
        "color: Theme.ink; font { family: Theme.family; pixelSize: 22 } "
        "textFormat: Text.PlainText } ";
    const struct {
        QByteArray properties;
        const char* changed;
        QVariant value;
    } cases[] = {
        {"key: '7'; width: 85.5; height: 52", "width", 91},
        {"key: '.'; width: 85; height: 52", "key", "0"},
        {"key: '0'; width: 179; height: 51", "height", 52.5},
    };
    for (const auto& [properties, changed, value] : cases) {
        const ui::Item both =
            build("import Tavo.Native\nItem { component Former: " + former + "} Former { objectName: 'former'; " +
                  properties + " } KeyItem { objectName: 'now'; " + properties + " } }");
        const ui::Item now = both.child("now");
        const ui::Item before = both.child("former");
        EXPECT_EQ(partsOf(now.quickItem()), partsOf(before.quickItem())) << properties.constData();
        now.set(changed, value);
        before.set(changed, value);
        EXPECT_EQ(partsOf(now.quickItem()), partsOf(before.quickItem()))
            << properties.constData() << ", then " << changed;
    }
}

// What a template sets stays when the kind or the state changes; the rest follows them.
TEST_F(ControlsTest, ControlsKeepWhatTheTemplateSets) {
    const ui::Item button = build("Button { kind: 'tint'; implicitHeight: 52; radius: 8; color: Theme.card; "
                                  "textColor: Theme.ink; text: '退出企业' }");
    button.set("kind", "primary");
    button.set("compact", true);
    EXPECT_EQ(std::tuple(button.get("implicitHeight").toDouble(), button.get("radius").toDouble(),
                         button.get("color").value<QColor>(), button.get("textColor").value<QColor>(),
                         button.get("size").toInt(), button.get("dimsBackgroundOnly").toBool()),
              std::tuple(52.0, 8.0, QColor("#FFFFFF"), QColor("#26211F"), 13, true));
    button.set("kind", "link");
    EXPECT_EQ(std::tuple(button.get("bare").toBool(), button.get("bold").toBool(), button.get("implicitHeight")),
              std::tuple(true, false, QVariant(52.0)));

    const ui::Item dimmed = build("Button { dimsBackgroundOnly: true; kind: 'tint' }");
    dimmed.set("kind", "plain");
    EXPECT_TRUE(dimmed.get("dimsBackgroundOnly").toBool());

    const ui::Item tab = build("Tab { implicitWidth: 58; radius: 4; text: '图片' }");
    tab.set("text", "一个很长很长的名字");
    tab.set("checked", true);
    EXPECT_EQ(std::tuple(tab.get("implicitWidth").toDouble(), tab.get("radius").toDouble()), std::tuple(58.0, 4.0));
    EXPECT_EQ(partsOf(tab.quickItem()).size(), 2); // The text and its underline.

    // Buttons and tabs keep a drag that starts on them; a chip leaves it to a swipe or a pager.
    EXPECT_EQ(std::tuple(button.get("stopsGestures").toBool(), tab.get("stopsGestures").toBool(),
                         build("Chip { text: '婚礼' }").get("stopsGestures").toBool()),
              std::tuple(true, true, false));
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

// The look that a kind of text starts with, and what a template sets in its place.
TEST_F(ControlsTest, TextsStartWithTheLookOfTheirKind) {
    const struct {
        QByteArray qml;
        QColor color;
        int format;
        int elide;
    } cases[] = {
        {"Label { text: '档期' }", "#26211F", Qt::PlainText, Qt::ElideRight},
        {"Caption { text: '三天前' }", "#766E6A", Qt::PlainText, Qt::ElideRight},
        {"CardTitle { text: '客户' }", "#26211F", Qt::PlainText, Qt::ElideRight},
        {"MarkupLabel { html: '<b>¥</b>20' }", "#26211F", Qt::RichText, Qt::ElideNone},
        {"Caption { text: '三天前'; color: Theme.accent; elide: Text.ElideMiddle }", "#CF3F55", Qt::PlainText,
         Qt::ElideMiddle},
    };
    for (const auto& [qml, color, format, elide] : cases) {
        const ui::Item label = build(qml);
        EXPECT_EQ(std::tuple(label.get("color").value<QColor>(), label.get("textFormat").toInt(),
                             label.get("elide").toInt(), label.get("verticalAlignment").toInt()),
                  std::tuple(color, format, elide, int(Qt::AlignVCenter)))
            << qml.constData();
    }
    // Every property of Qt's text item is there, those that came in later versions of Qt too.
    const ui::Item padded = build("Caption { text: '¥'; leftPadding: 14; topPadding: 2 }");
    EXPECT_EQ(std::pair(padded.get("leftPadding").toDouble(), padded.get("topPadding").toDouble()),
              std::pair(14.0, 2.0));
    const ui::Item markup = build("MarkupLabel { html: '<b>¥</b>20' }");
    markup.set("html", "<b>¥</b>30");
    EXPECT_EQ(markup.get("text"), "<b>¥</b>30");
}

// An icon is a square of its size, unless its template gives it a side of its own, and follows a size that changes.
TEST_F(ControlsTest, IconsAreAsLargeAsTheirSize) {
    const struct {
        QByteArray qml;
        QSizeF size;
    } cases[] = {
        {"Icon { name: 'search' }", {24, 24}},
        {"Icon { name: 'search'; size: 15 }", {15, 15}},
        {"Icon { name: 'search'; width: 30; size: 15 }", {30, 15}},
        {"Icon { name: 'search'; size: 15; width: 30 }", {30, 15}},
        {"Icon { name: 'search'; size: 15; height: 40 }", {15, 40}},
        {"Icon { name: 'search'; height: 40; size: 15 }", {15, 40}},
        // A side given as large as the size was before is given all the same.
        {"Icon { name: 'search'; size: 16; height: 24 }", {16, 24}},
    };
    for (const auto& [qml, size] : cases) {
        const ui::Item icon = build(qml);
        const auto font = icon.get("font").value<QFont>();
        EXPECT_EQ(std::tuple(icon.quickItem()->size(), font.family(), font.pixelSize()),
                  std::tuple(size, QString("Material Icons"), icon.get("size").toInt()))
            << qml.constData();
    }
    const ui::Item icon = build("Icon { property bool large; name: 'search'; size: large ? 30 : 20 }");
    icon.set("large", true);
    EXPECT_EQ(icon.quickItem()->size(), QSizeF(30, 30));
    const ui::Item wide = build("Icon { property int side: 20; name: 'search'; width: 20; size: side }");
    wide.set("side", 30);
    EXPECT_EQ(wide.quickItem()->size(), QSizeF(20, 30));
    icon.set("name", "close");
    EXPECT_EQ(icon.get("text"), "\ue5cd");
}

// A round icon button is a touch high and wide, its corners half its height unless its template rounds them, and
// its icon sits centred on whole pixels, at the icon's size and colour.
TEST_F(ControlsTest, IconButtonsCentreTheirIconInARoundButton) {
    const struct {
        QByteArray qml;
        QRectF button, icon;
        double radius;
    } cases[] = {
        {"IconButton { glyph: 'search' }", {0, 0, 44, 44}, {10, 10, 24, 24}, 22},
        {"IconButton { width: 32; height: 36; glyph: 'edit'; size: 15 }", {0, 0, 32, 36}, {8, 10, 15, 15}, 18},
        {"IconButton { x: 4; width: 45; glyph: 'add'; size: 21 }", {4, 0, 45, 44}, {12, 11, 21, 21}, 22},
        {"IconButton { height: 50; radius: 8; glyph: 'add' }", {0, 0, 44, 50}, {10, 13, 24, 24}, 8},
        {"Item { width: 200; height: 200; FloatingButton {} }", {130, 130, 54, 54}, {15, 15, 24, 24}, 27},
    };
    for (const auto& [qml, button, icon, radius] : cases) {
        const ui::Item built = build(qml);
        const QQuickItem* control = built.quickItem();
        if (!control->property("glyph").isValid())
            control = control->childItems().constFirst();
        const QQuickItem* glyph = nullptr;
        for (const QQuickItem* child : control->childItems()) {
            if (child->property("font").value<QFont>().family() == "Material Icons")
                glyph = child;
        }
        ASSERT_TRUE(glyph) << qml.constData();
        EXPECT_EQ(std::tuple(QRectF(control->position(), control->size()), QRectF(glyph->position(), glyph->size()),
                             control->property("radius").toDouble()),
                  std::tuple(button, icon, radius))
            << qml.constData();
    }
    const ui::Item button = build("IconButton { glyph: 'search' }");
    button.set("size", 20);
    button.set("glyphColor", QColor("#123456"));
    button.set("height", 30);
    const auto* glyph = button.quickItem()->childItems().constLast();
    EXPECT_EQ(std::tuple(QRectF(glyph->position(), glyph->size()), glyph->property("color").value<QColor>(),
                         button.get("radius").toDouble()),
              std::tuple(QRectF(12, 5, 20, 20), QColor("#123456"), 15.0));
}

/// Starts or stops the platform's screen reader, which is what `QAccessible::isActive` reports.
void readerRuns(bool on) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
    ASSERT_EQ(QAccessible::isActive(), on);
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

// A screen reader hears each control by its role and name, and neither its icons nor the parts that draw it, whether
// it starts before the controls are made or after.
TEST_F(ControlsTest, ReadToAScreenReaderByRoleAndName) {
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
        {"Tab { text: '待审核' }", {"PageTab 待审核", "  StaticText 待审核"}},
        {"Chip { text: '婚礼' }", {"CheckBox 婚礼", "  StaticText 婚礼"}},
        // Without a text, the control goes by its name.
        {"Tappable { objectName: '进入档期' }", {"Button 进入档期"}},
        {"Spinner {}", {"Indicator 加载中"}},
    };
    // A reader that starts later names what was made before it; on a phone the reader is often on before anything is
    // made, and controls are named as they are made.
    for (const bool readerFirst : {false, true}) {
        readerRuns(readerFirst);
        for (const auto& [qml, heard] : cases) {
            const ui::Item item = build("Item { width: 300; height: 60; Accessible.name: '舞台'\n" + qml + " }");
            if (!readerFirst)
                QAccessible::setActive(true);
            EXPECT_EQ(heardIn(QAccessible::queryAccessibleInterface(item.quickItem())), heard)
                << (readerFirst ? "reader first: " : "") << qml.constData();
            if (!readerFirst)
                QAccessible::setActive(false);
        }
    }
    const ui::Item tab =
        build("Item { width: 300; height: 60; Accessible.name: '舞台'\nTab { objectName: '标签'; text: '待审核' } }");
    tab.child("标签").set("text", "已签单");
    EXPECT_EQ(heardIn(QAccessible::queryAccessibleInterface(tab.quickItem())),
              QStringList({"PageTab 已签单", "  StaticText 已签单"}));
    readerRuns(false);
}

// A screen reader that starts after the labels were made hears them all the same, each by its latest text, unless
// its template names it otherwise.
TEST_F(ControlsTest, LabelsMadeBeforeAScreenReaderStartsAreHeard) {
    const ui::Item stage = build("Item { width: 300; height: 60; Accessible.name: '舞台'\n"
                                 "Column { Label { objectName: '日期'; text: '三月' }\n"
                                 "Caption { text: '三天前'; Accessible.name: '时间' } } }");
    stage.child("日期").set("text", "四月");
    QAccessible::setActive(true);
    EXPECT_EQ(heardIn(QAccessible::queryAccessibleInterface(stage.quickItem())),
              QStringList({"StaticText 四月", "StaticText 时间"}));
    stage.child("日期").set("text", "五月");
    EXPECT_EQ(heardIn(QAccessible::queryAccessibleInterface(stage.quickItem())),
              QStringList({"StaticText 五月", "StaticText 时间"}));
    QAccessible::setActive(false);
}

// While no screen reader reads, a label that shows or hides, or whose card does, costs nothing of the accessibility
// layer: Qt makes the interface of each accessible item whose visibility changes, read or not.
TEST_F(ControlsTest, LabelsThatNoReaderReadsShowAndHideWithoutAnInterface) {
    const ui::Item card = build("Item { Label { objectName: '日期'; text: '三月' } Caption { objectName: '时间' } }");
    const ui::Item labels[] = {card.child("日期"), card.child("时间")};
    card.hide();
    card.show();
    labels[1].hide();
    labels[1].show();
    for (const ui::Item& label : labels)
        EXPECT_FALSE(QAccessibleCache::instance()->containsObject(label.quickItem())) << label.name().toStdString();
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
        const QRectF box = glyph->mapRectToItem(ground, glyph->boundingRect());
        return QString("%1 %2x%3 r%4 %5 | %6x%7 at %8,%9")
            .arg(ground->isVisible())
            .arg(ground->width())
            .arg(ground->height())
            .arg(ground->property("radius").toDouble())
            .arg(ground->property("color").value<QColor>().name())
            .arg(box.width())
            .arg(box.height())
            .arg(box.x())
            .arg(box.y());
    };
    EXPECT_EQ(picture.quickItem()->childItems().value(1)->objectName(), "角标");
    EXPECT_EQ(ground->childItems().constLast()->property("font").value<QFont>().family(), "Material Icons");
    EXPECT_EQ(shown(), "1 101x60 r10 #123456 | 24x24 at 39,18");

    picture.set("height", 200);
    EXPECT_EQ(shown(), "1 101x200 r10 #123456 | 40x40 at 31,80");
    picture.set("height", 20);
    EXPECT_EQ(shown(), "1 101x20 r10 #123456 | 12x12 at 45,4");

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.set("picture", image);
    EXPECT_FALSE(ground->isVisible());
    picture.set("picture", QImage());
    EXPECT_TRUE(ground->isVisible());

    picture.set("squareBottom", true);
    const QQuickItem* foot = ground->childItems().value(0);
    EXPECT_EQ(QRectF(foot->position(), foot->size()), QRectF(0, 10, 101, 10));
    // Its glyph is an icon, which reads as no text.
    EXPECT_EQ(scene::textsWithin(picture.quickItem()), QStringList());

    // Without colours of its own, it shows the theme's well, and a glyph in the theme's faint colour at half strength.
    const ui::Item themed = build("Picture { width: 50; height: 50\n"
                                  "readonly property color well: Theme.well\n"
                                  "readonly property color quiet: Qt.alpha(Theme.faint, 0.5) }");
    const QQuickItem* well = themed.quickItem()->childItems().value(0);
    ASSERT_TRUE(well);
    EXPECT_EQ(well->property("color").value<QColor>(), themed.get("well").value<QColor>());
    EXPECT_EQ(well->childItems().constLast()->property("color").value<QColor>().rgba(),
              themed.get("quiet").value<QColor>().rgba());

    // A bare picture item names no placeholder colour, and shows nothing until it has a picture.
    EXPECT_TRUE(build("import Tavo.Native\nPictureItem { width: 50; height: 50 }").quickItem()->childItems().isEmpty());
}

// A picture with the same pixels, decoded anew for a later opening, is rounded once; anything that differs in its
// pixels or in the way it is asked for is rounded for itself.
TEST_F(ControlsTest, PicturesWithTheSamePixelsShareTheirRoundedImage) {
    const auto avatar = [](QRgb corner) {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        image.setPixel(0, 0, corner);
        return image;
    };
    const QRect whole(0, 0, 256, 256);
    const QImage first = ui::roundedPicture(avatar(qRgb(1, 2, 3)), whole, {48, 48}, 24, false);
    const QImage again = ui::roundedPicture(avatar(qRgb(1, 2, 3)), whole, {48, 48}, 24, false);
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
    EXPECT_EQ(first.size(), QSize(48, 48));
    EXPECT_EQ(first.pixel(0, 0), 0u); // Outside the round corner.
    EXPECT_EQ(first.pixel(24, 24), qRgb(40, 90, 160));

    const struct {
        QImage picture;
        QRect source;
        QSize pixels;
        double radius;
        bool squareBottom;
    } others[] = {
        {avatar(qRgb(1, 2, 4)), whole, {48, 48}, 24, false},
        {avatar(qRgb(1, 2, 3)), {0, 0, 128, 256}, {48, 48}, 24, false},
        {avatar(qRgb(1, 2, 3)), whole, {96, 96}, 24, false},
        {avatar(qRgb(1, 2, 3)), whole, {48, 48}, 10, false},
        {avatar(qRgb(1, 2, 3)), whole, {48, 48}, 24, true},
    };
    for (const auto& other : others) {
        const QImage made =
            ui::roundedPicture(other.picture, other.source, other.pixels, other.radius, other.squareBottom);
        EXPECT_NE(made.cacheKey(), first.cacheKey()) << &other - others;
        EXPECT_EQ(made.size(), other.pixels);
    }
    EXPECT_NE(first, ui::roundedPicture(avatar(qRgb(1, 2, 3)), whole, {48, 48}, 24, true));

    // A grey picture's lines are padded to whole words, and the padding is whatever the decoder left there.
    const auto grey = [](uchar padding) {
        QImage image(3, 64, QImage::Format_Grayscale8);
        image.fill(120);
        for (int line = 0; line < image.height(); ++line)
            image.scanLine(line)[3] = padding;
        return image;
    };
    EXPECT_EQ(ui::roundedPicture(grey(0), {0, 0, 3, 64}, {3, 64}, 1, false).cacheKey(),
              ui::roundedPicture(grey(255), {0, 0, 3, 64}, {3, 64}, 1, false).cacheKey());
}

// Whatever its side, a placeholder's glyph is drawn in a font that the font stock holds, and scaled: a face at any
// other size would be set up again at each opening a while after the last.
TEST_F(ControlsTest, PlaceholderGlyphsAreDrawnInAFontThatTheStockHolds) {
    const std::vector<ui::FontStock::Font> stock = ui::FontStock::scale(ui::themeValues());
    for (const int height : {20, 56, 76, 96, 200}) {
        const ui::Item picture =
            build(QString("Picture { width: 132; height: %1; glyph: 'storefront' }").arg(height).toUtf8());
        const QQuickItem* glyph = picture.quickItem()->childItems().value(0)->childItems().constLast();
        const QFont font = glyph->property("font").value<QFont>();
        EXPECT_TRUE(std::ranges::any_of(stock, [&](const ui::FontStock::Font& held) { return held.font == font; }))
            << height << " " << qPrintable(font.toString());
    }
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
