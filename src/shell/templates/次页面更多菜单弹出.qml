import QtQuick
import Tavo

Item {
    anchors.fill: parent

    Tappable {
        objectName: "遮罩"
        anchors.fill: parent
        text: "关闭菜单"
        background: Rectangle { color: Qt.alpha(Theme.scrim, 0.18) }
    }
    Rectangle {
        property point offset: Qt.point(20, 5)

        objectName: "菜单位置"
        x: parent.width - width - offset.x
        y: Theme.safeTop + Theme.barHeight + offset.y
        width: 168
        height: entries.height
        radius: Theme.radius
        color: Theme.card

        Column {
            id: entries

            property Component 分割线: Divider { x: Theme.margin; width: entries.width - 2 * x }
            property Component 菜单模板: Button {
                width: entries.width
                height: 50
                radius: Theme.radius
                kind: "quiet"
                textColor: Theme.ink
            }

            objectName: "选项"
            width: parent.width
        }
    }
}
