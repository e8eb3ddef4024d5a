import QtQuick
import Tavo

Rectangle {
    readonly property real 延迟时间_秒: 0.4

    anchors.fill: parent
    z: 1
    color: Theme.card

    Blocker { enabled: parent.opacity > 0.6 }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        spacing: 20

        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 88 }
        Caption { text: "方案、档期与账单，一处打理"; size: 14 }
    }
}
