import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "点赞详情"

    Card {
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        Layout.bottomMargin: 8

        RowLayout {
            spacing: 14

            Picture { objectName: "头像图"; implicitWidth: 60; implicitHeight: 60; radius: 30; glyph: "person" }
            ColumnLayout {
                spacing: 1

                CardTitle { objectName: "微信昵称"; Layout.fillWidth: true }
                Caption { objectName: "微信电话"; Layout.fillWidth: true; visible: text }
                Caption { objectName: "微信时间"; Layout.fillWidth: true; size: Theme.tiny }
            }
            Column {
                Label { objectName: "num"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.tabTitle; bold: true; color: Theme.accent }
                Caption { text: "个喜欢"; size: Theme.tiny }
            }
        }
    }
    List { objectName: "滚动页"; columns: Theme.tablet ? 3 : 2; emptyGlyph: "favorite_border"; emptyText: "这次只是看了看，没有点赞" }
}
