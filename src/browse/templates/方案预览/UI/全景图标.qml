import QtQuick
import Tavo

Rectangle {
    property alias text: label.text

    objectName: "全景图标"
    anchors.centerIn: parent
    width: row.width + 36
    height: 44
    radius: 22
    color: Qt.alpha(Theme.ink, 0.7)
    border { width: 1.5; color: Theme.card }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Icon { name: "360"; color: Theme.card }
        Label { id: label; height: 24; bold: true; color: Theme.card }
    }
}
