// What sheets, side panels and dialogs share: the scrim and the state that `ui::Panel` drives.
// Each adds its body as an object named "面板".
import QtQuick

Item {
    id: control

    property bool dismissible: true
    property real progress: 0
    property bool closing: false
    // The direction in which the panel leaves the screen.
    property point exit: Qt.point(0, 0)

    signal dismissed

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: control.progress

        Blocker { objectName: "遮罩"; onClicked: control.dismissed() }
    }
    Blocker { z: 1; visible: control.closing }
}
