import QtQuick
import Tavo

// Lies over a bar of the main page, whose own controls need an account.
Tappable {
    id: control

    objectName: "退出预览模式"
    anchors.fill: parent
    z: 1
    text: "返回登录"
    background: Rectangle { color: control.parent.color ?? Theme.ground }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (Math.min(parent.height, 58) - height) / 2
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: 38
        radius: height / 2
        color: control.down ? Qt.tint(Theme.tint, Theme.press) : Theme.tint

        Label { anchors.centerIn: parent; text: "正在预览，登录后可使用全部功能"; size: Theme.small; bold: true; color: Theme.accent }
    }
}
