import QtQuick
import Tavo

Item {
    implicitHeight: width * 0.75

    Tappable {
        id: toggle

        // Its place in the order of choosing.
        property int number: 0

        objectName: "多选开关"
        anchors.fill: parent
        checkable: true
        text: "选择"
        opacity: !enabled ? 0.5 : down ? 0.8 : 1

        PickedPicture { objectName: "图"; anchors.fill: parent }
        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            width: 26
            height: 26
            radius: 13
            color: toggle.checked ? Theme.accent : Qt.alpha(Theme.scrim, 0.2)
            border { width: 1.5; color: Theme.card }

            Label { anchors.centerIn: parent; visible: toggle.checked; text: toggle.number; size: Theme.small; bold: true; color: Theme.card }
        }
    }
}
