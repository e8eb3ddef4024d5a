// A bottom sheet with two wheels side by side, a reset button and a confirm button.
import QtQuick
import QtQuick.Layouts

Sheet {
    id: control

    property alias leftName: leftWheel.objectName
    property alias rightName: rightWheel.objectName

    actions: [
        Button { objectName: "还原时间"; kind: "quiet"; text: "还原" },
        Button { objectName: "确认"; kind: "link"; bold: true; text: "确认" }
    ]

    Item {
        Layout.fillWidth: true
        implicitHeight: leftWheel.implicitHeight

        Rectangle { anchors.centerIn: parent; width: parent.width; height: Theme.touch; radius: 12; color: Theme.ground }
        Wheel { id: leftWheel; anchors.right: parent.horizontalCenter; width: 140 }
        Wheel { id: rightWheel; anchors.left: parent.horizontalCenter; width: 140 }
    }
}
