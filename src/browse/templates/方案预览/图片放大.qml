import QtQuick
import Tavo

BarePage {
    color: "black"

    Pager { objectName: "滚动页面"; anchors.fill: parent }
    GlassButton { id: back; objectName: "返回按钮"; x: 8; y: Theme.safeTop + 4; glyph: "arrow_back_ios_new"; size: 18; text: "返回" }
    Rectangle {
        property alias text: number.text

        objectName: "页码"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        width: number.width + 24
        height: 28
        radius: 14
        color: Theme.scrim

        Label { id: number; anchors.centerIn: parent; size: 14; color: Theme.card }
    }
    HeartToggle {
        objectName: "点赞"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.safeBottom + 36 }
        width: 64
        height: 64
        size: 28
        color: checked ? Theme.card : Qt.alpha(Theme.secondary, 0.5)
    }
}
