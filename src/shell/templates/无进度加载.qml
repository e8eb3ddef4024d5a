import QtQuick
import Tavo

Rectangle {
    property alias text: label.text

    anchors.fill: parent
    color: Qt.alpha(Theme.scrim, 0.18)

    Blocker {}
    Rectangle {
        anchors.centerIn: parent
        width: Math.max(132, label.width + 44)
        height: label.y + label.height + 20
        radius: Theme.sheetRadius
        color: Theme.card

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 26; size: 32 }
        Caption {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            width: Math.min(implicitWidth, 260)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // No text of its own: the wait sets its own, and this one was laid out for nothing before it.
            size: 14
        }
    }
}
