// How far something has come, from 0 to 1.
import QtQuick
import QtQuick.Layouts

Rectangle {
    property real value: 0

    Layout.fillWidth: true
    implicitHeight: 6
    radius: height / 2
    color: Theme.well
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, parent.value))
        height: parent.height
        radius: parent.radius
        color: Theme.accent
    }
}
