// What `browsingHistory` fills: a visit's time and its likes.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    spacing: 0

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 36
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: 6

        Icon { name: "favorite"; size: 18; color: Theme.accent }
        CardTitle { text: "喜欢" }
        Caption { objectName: "喜欢数量"; visible: grid.count > 0; text: grid.count; size: 14 }
        Caption { objectName: "Timetext"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    }
    TileGrid { id: grid; objectName: "滚动条"; emptyGlyph: "favorite_border"; emptyText: "还没有喜欢的内容\n浏览方案时双击图片即可点赞" }
}
