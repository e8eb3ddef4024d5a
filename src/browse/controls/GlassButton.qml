// An icon button on a dark disc, which reads over any picture.
import QtQuick

IconButton {
    id: control

    size: 20
    glyphColor: Theme.card
    color: Theme.scrim

    background: Item {
        Rectangle {
            anchors { fill: parent; margins: 4 }
            radius: height / 2
            color: control.color
            scale: control.down ? 0.9 : 1
        }
    }
}
