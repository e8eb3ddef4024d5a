import QtQuick
import QtQuick.Layouts
import Tavo

Tappable {
    id: row

    property bool current: false

    Layout.fillWidth: true
    implicitHeight: 60
    leftPadding: Theme.margin
    rightPadding: Theme.gap
    radius: Theme.radius
    color: Theme.card
    Accessible.name: name.text

    contentItem: RowLayout {
        spacing: 0

        Icon { name: row.current ? "check_circle" : "radio_button_unchecked"; size: 20; color: row.current ? Theme.accent : Theme.faint }
        CardTitle { id: name; objectName: "业务名字"; Layout.fillWidth: true; Layout.leftMargin: 10; bold: row.current }
        IconButton { objectName: "修改"; glyph: "edit"; size: 20; glyphColor: Theme.secondary; text: "修改业务名称" }
        IconButton { objectName: "删除"; glyph: "delete_outline"; size: 22; glyphColor: Theme.secondary; text: "删除业务" }
        Switch { objectName: "显示"; Layout.leftMargin: 6; text: "显示业务" }
    }
}
