import QtQuick
import QtQuick.Layouts
import Tavo

ColumnLayout {
    id: tab

    readonly property real gutter: Theme.gutter(width)

    objectName: "账单目录"
    anchors.fill: parent
    spacing: 0

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.barHeight

        Tappable {
            objectName: "日期筛选btn"
            x: tab.gutter - 8
            anchors.verticalCenter: parent.verticalCenter
            width: month.width + 42
            height: Theme.touch
            radius: 10
            text: "选择年月"

            Label { id: month; objectName: "日期ui显示"; x: 8; height: parent.height; size: Theme.tabTitle; bold: true }
            Icon { x: month.width + 12; anchors.verticalCenter: parent.verticalCenter; name: "expand_more" }
        }
        IconButton {
            objectName: "创建新账单"
            anchors { right: parent.right; rightMargin: tab.gutter - 8; verticalCenter: parent.verticalCenter }
            glyph: "add_circle"
            glyphColor: Theme.accent
            size: 28
            text: "记一笔"
        }
    }
    MarkupLabel {
        objectName: "收入与支出"
        Layout.fillWidth: true
        Layout.leftMargin: tab.gutter
        Layout.rightMargin: tab.gutter
        Layout.bottomMargin: 10
        size: 14
        color: Theme.secondary
        wrapMode: Text.Wrap
    }
    List { objectName: "账单列表视图"; spacing: 10; emptyGlyph: "receipt_long"; emptyText: "这个月还没有账目" }
}
