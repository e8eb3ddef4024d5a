// A form's input, with room under it for its hint. The room is always there, so nothing moves under a finger.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    default property alias input: holder.data

    spacing: 0

    RowLayout { id: holder }
    Caption {
        id: hint

        // Runs from 1 down to 0 while the hint shakes.
        property real shake: 0
        readonly property real strength: 10
        readonly property int vibrato: 5

        objectName: "错误提示"
        Layout.fillWidth: true
        Layout.preferredHeight: 22
        leftPadding: 14
        size: Theme.tiny
        color: Theme.accent
        transform: Translate { x: hint.strength * hint.shake * Math.sin(2 * Math.PI * hint.vibrato * hint.shake) }
    }
}
