// An on-off switch. Its `text` is its accessible name.
import QtQuick

Tappable {
    id: control

    implicitWidth: 50
    implicitHeight: Theme.touch
    checkable: true
    stopsGestures: true

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 48
            height: 28
            radius: 14
            color: control.checked ? Theme.accent : Qt.darker(Theme.well, 1.08)

            Rectangle {
                x: control.checked ? parent.width - width - 3 : 3
                y: 3
                width: control.down ? 26 : 22
                height: 22
                radius: 11
                color: Theme.card
            }
        }
    }
}
