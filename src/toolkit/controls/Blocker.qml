// Keeps taps, drags and the wheel from whatever lies under it. A tap on it ends any text editing.
import QtQuick

MouseArea {
    property bool stopsGestures: true

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
