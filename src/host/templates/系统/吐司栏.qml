import QtQuick
import Tavo

Column {
    id: column

    property Component delegate: Rectangle {
        property alias text: label.text

        objectName: "吐司"
        x: (column.width - width) / 2
        width: label.width + 36
        height: label.height + 20
        radius: Theme.sheetRadius
        color: Qt.alpha(Theme.ink, 0.92)
        opacity: 0

        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, column.width - 100, 420)
            size: 14
            color: Theme.card
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 4
        }
    }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 96 + Theme.safeBottom }
    z: 2
    spacing: 8
}
