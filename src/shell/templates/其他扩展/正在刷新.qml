import QtQuick
import Tavo

Rectangle {
    anchors.fill: parent
    color: "#F9F9F9"
    opacity: 0

    Blocker { preventStealing: true }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; color: "#CCCCCC" }
        Caption { text: "正在刷新"; color: "#3C3C3C" }
    }
}
